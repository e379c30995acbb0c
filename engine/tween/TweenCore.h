#pragma once
#include <functional>

#include "engine/base/Object.h"
#include "engine/tween/Ease.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// How the cycles of a looped tween follow each other.
enum class LoopType {
  Restart,     ///< every cycle jumps back to the start
  Yoyo,        ///< even cycles run backward along the same eased path
  Incremental  ///< every cycle starts where the last one ended
};
void BindEnum(EnumBuilder<LoopType>& e);

/// The timeline, loops and callbacks shared by every kind of tween. A subclass reads
/// its start values from the target and writes the value at a given progress. Owned by
/// the TweenManager; game code holds a Tween handle.
class TweenCore {
 public:
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings; the timing ones take effect if set before the first update.
  float duration = 0;
  float delay = 0;  ///< before the first cycle only
  Ease ease = kDefaultEase;
  int loops = 1;  ///< total cycles; negative: endless; 0 counts as 1
  LoopType loopType = LoopType::Restart;
  bool autoKill = true;   ///< dies on completion
  bool relative = false;  ///< the end value is a change from the start value
  std::function<void()> onStepComplete, onComplete, onKill;

  bool killed() const { return killed_; }
  bool complete() const { return complete_; }
  bool playing() const { return playing_ && !complete_ && !killed_; }
  Object* target() const { return target_.get(); }
  bool targetGone() const { return !target_; }

  /// Moves the timeline by `dt` seconds, writing the target and firing callbacks.
  void Advance(double dt);
  /// With `completeFirst`, a finite tween first jumps to its end and fires complete.
  /// A tween whose target is gone dies without touching it and without callbacks.
  void Kill(bool completeFirst);
  void Pause();
  /// Does nothing on a complete or killed tween.
  void Play();
  /// Back to the start values (when already read), the delay waits again, and it plays.
  void Restart();

 protected:
  explicit TweenCore(Object* target) : target_(target) {}
  /// Reads the start values; called at the first update after the delay, target alive.
  virtual void Begin() = 0;
  /// Writes the value at `progress`: 0 is the start, 1 the end; incremental cycles go
  /// beyond 1. Called only while the target lives.
  virtual void Apply(float progress) = 0;

 private:
  int LoopCount() const { return loops < 0 ? -1 : (loops == 0 ? 1 : loops); }
  float Progress(int cycle, float t) const;
  void EnsureBegun();
  /// Ends cycle `cycles_`; false when this update must stop (complete, killed, paused,
  /// restarted or target gone).
  bool FinishCycle();
  void Finish();
  void Die(bool quietly);

  Ref<Object> target_;
  double delayLeft_ = -1;  // < 0: not yet armed from `delay`
  double elapsed_ = 0;     // within the current cycle
  int cycles_ = 0;         // cycles completed
  int run_ = 0;            // bumped by Restart, so an update in progress notices
  bool begun_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace tt
