#pragma once
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace tt {

/// A copyable handle to a tween owned by the world's TweenManager, for keeping in
/// fields. An empty handle, or one whose tween has died, answers false/inactive and
/// ignores every call, so "kill it if it runs" needs no check. Setters return the
/// handle so a tween reads as one chain:
///   Tween t = Tweens::Move(node, to, 0.5f).SetEase(Ease::OutBounce).OnComplete(fn);
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween SetEase(Ease ease);
  /// `count` is the total number of cycles; negative loops forever; 0 means 1.
  Tween SetLoops(int count, LoopType type = LoopType::Restart);
  Tween SetDelay(float seconds);
  /// Off: the tween stays alive once complete, so Restart can replay it.
  Tween SetAutoKill(bool on);
  /// The end value becomes a change added to the start value.
  Tween SetRelative(bool on = true);
  /// After every cycle.
  Tween OnStepComplete(std::function<void()> fn);
  /// Once, after the last cycle; never for an endless tween.
  Tween OnComplete(std::function<void()> fn);
  /// Whenever the tween dies, completion included (not when its target vanished).
  Tween OnKill(std::function<void()> fn);

  void Kill(bool complete = false);
  void Pause();
  void Play();
  void Restart();

  /// Not killed (a complete tween kept by SetAutoKill(false) is still active).
  bool IsActive() const;
  /// False when paused, complete or killed.
  bool IsPlaying() const;
  bool IsComplete() const;
  explicit operator bool() const { return IsActive(); }

 private:
  std::shared_ptr<TweenCore> Live() const;
  std::weak_ptr<TweenCore> core_;
};

}  // namespace tt
