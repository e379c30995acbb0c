#pragma once
#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace tt {

/// Owns the tweens of one world and steps them in the Tweens phase of every frame.
class TweenManager : public WorldService {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;

  /// Takes a new tween. One added during the tween update (from a callback) first
  /// moves in the next update; one added earlier in a frame moves in that frame.
  Tween Add(std::shared_ptr<TweenCore> tween);
  /// Kills every live tween of `target`; returns how many.
  int KillTweensOf(const Object* target, bool complete);
  /// Live (not killed) tweens.
  int ActiveCount() const;

 private:
  void Update();

  World& world_;
  int hook_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace tt
