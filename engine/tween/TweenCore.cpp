/*
 * Runs the timeline of one tween: delay, cycles, completion and death. Advance uses up the delay,
 * lets the subclass read its start values once, then writes progress through Apply and closes
 * cycles in FinishCycle. Callbacks may kill, pause or restart the tween, so the state is checked
 * again after they fire.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include "engine/reflection/Reflection.h"

namespace tt {
namespace {
// Frame times summed over a cycle may fall a hair short of its duration.
constexpr double kTimeEpsilon = 1e-6;

template <class Fn>
void Fire(const Fn& fn) {
  // Calling an empty std::function would throw.
  if (!fn) return;
  auto copy = fn;  // the callback may replace itself
  copy();
}
}  // namespace

// With a linear ease and t = 0.25, cycle 1 gives 0.75 for Yoyo, 1.25 for Incremental and 0.25 for
// Restart.
float TweenCore::Progress(int cycle, float t) const {
  switch (loopType) {
    case LoopType::Yoyo:
      return Evaluate(ease, cycle % 2 ? 1 - t : t);
    case LoopType::Incremental:
      return static_cast<float>(cycle) + Evaluate(ease, t);
    case LoopType::Restart:
      break;
  }
  return Evaluate(ease, t);
}

void TweenCore::EnsureBegun() {
  if (begun_) return;
  begun_ = true;
  Begin();
}

void TweenCore::Advance(double dt) {
  if (killed_ || complete_ || !playing_) return;
  if (targetGone()) return Die(true);
  if (delayLeft_ < 0) delayLeft_ = std::max(0.0f, delay);
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kTimeEpsilon) return;
    // Time left over after the delay goes to the first cycle: a delay of 0.5 with two updates of
    // 0.3 starts it 0.1 in.
    dt = std::max(0.0, -delayLeft_);
    delayLeft_ = 0;
  }
  EnsureBegun();
  if (duration <= 0) {
    // Every remaining cycle ends at once; an endless one ends one cycle per update.
    while (FinishCycle())
      if (loops < 0) return;
    return;
  }
  elapsed_ += dt;
  while (elapsed_ + kTimeEpsilon >= duration) {
    // The surplus carries into the next cycle. The clamp covers a cycle closed by the epsilon
    // slightly early.
    elapsed_ = std::max(0.0, elapsed_ - duration);
    if (!FinishCycle()) return;
  }
  Apply(Progress(cycles_, static_cast<float>(elapsed_ / duration)));
}

bool TweenCore::FinishCycle() {
  const int run = run_;
  Apply(Progress(cycles_, 1));
  ++cycles_;
  Fire(onStepComplete);
  // The run number reveals a Restart made by the callback, which the flags alone would not show.
  if (killed_ || run != run_ || !playing_) return false;
  if (targetGone()) {
    Die(true);
    return false;
  }
  if (LoopCount() >= 0 && cycles_ >= LoopCount()) {
    Finish();
    return false;
  }
  return true;
}

void TweenCore::Finish() {
  const int run = run_;
  complete_ = true;
  Fire(onComplete);
  // A callback that restarted the tween keeps it alive despite autoKill.
  if (autoKill && !killed_ && run == run_) Die(false);
}

void TweenCore::Die(bool quietly) {
  if (killed_) return;
  // Set before onKill fires, so a Kill from inside that callback returns at once.
  killed_ = true;
  if (!quietly) Fire(onKill);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed_) return;
  if (targetGone()) return Die(true);
  if (completeFirst && !complete_ && LoopCount() >= 0) {
    EnsureBegun();
    cycles_ = LoopCount();
    // The last cycle has index count - 1, so a Yoyo of 2 cycles lands back on its start value. No
    // step callbacks fire for the skipped cycles.
    Apply(Progress(cycles_ - 1, 1));
    complete_ = true;
    Fire(onComplete);
  }
  Die(false);
}

void TweenCore::Pause() { playing_ = false; }

void TweenCore::Play() {
  if (!killed_ && !complete_) playing_ = true;
}

void TweenCore::Restart() {
  if (killed_) return;
  ++run_;
  // Start values are kept from the first run and not read again, as begun_ stays true.
  if (begun_ && !targetGone()) Apply(Progress(0, 0));
  cycles_ = 0;
  elapsed_ = 0;
  delayLeft_ = -1;
  complete_ = false;
  playing_ = true;
}

void BindEnum(EnumBuilder<LoopType>& e) {
  e.Value("Restart", LoopType::Restart).Value("Yoyo", LoopType::Yoyo)
      .Value("Incremental", LoopType::Incremental);
}

}  // namespace tt
