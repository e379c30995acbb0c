#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"

namespace tt {

class Armature;

/// The animation player of one armature. At most one state runs at a time: playing or
/// fading in an animation stops the running one at once.
class Animation {
 public:
  explicit Animation(Armature& owner) : owner_(owner) {}
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  /// Starts `name` from its beginning. playTimes: -1 the animation's own count, 0 loops
  /// forever, N plays N passes. An unknown name logs an error and returns null.
  std::shared_ptr<AnimationState> Play(std::string_view name, int playTimes = -1);
  /// As Play, blending from the current pose over `fadeTime` seconds.
  std::shared_ptr<AnimationState> FadeIn(std::string_view name, float fadeTime, int playTimes = -1);
  /// Stops the running state (only if it is `name`, when a name is given); it holds its pose.
  void Stop(std::string_view name = {});

  bool HasAnimation(std::string_view name) const;
  /// The running or last run state, null when none was started.
  const std::shared_ptr<AnimationState>& lastState() const { return state_; }
  /// The last started state when it is `name`, else null.
  std::shared_ptr<AnimationState> GetState(std::string_view name) const;
  const std::string& lastAnimationName() const;
  bool isPlaying() const { return state_ && state_->isPlaying(); }

 private:
  friend class Armature;
  Armature& owner_;
  std::shared_ptr<AnimationState> state_;
};

}  // namespace tt
