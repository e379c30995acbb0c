#include "engine/anim/AnimationState.h"

#include <algorithm>

namespace tt {
namespace {
// Frame times are floats summed in double; without a little slack a pass of exactly
// N frames could end one frame late.
constexpr double kPassSlack = 1e-6;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const ArmatureData> armature,
                               const AnimationData& data, int times, float fadeTime)
    : playTimes(times),
      armature_(std::move(armature)),
      data_(&data),
      fadeTime_(std::max(0.0f, fadeTime)),
      lastDisplay_(data.slots.size(), kNoDisplayWritten) {}

AnimationState::Position AnimationState::position() const {
  const float d = data_->duration;
  if (completed_) return {std::max(0, passes_ - 1), std::max(0.0f, d)};
  if (d <= 0) return {passes_, 0};
  return {passes_,
          std::clamp(static_cast<float>(time_ - passes_ * static_cast<double>(d)), 0.0f, d)};
}

float AnimationState::currentTime() const { return position().time; }

float AnimationState::fadeWeight() const {
  return fadeTime_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeTime_) : 1.0f;
}

AnimationState::Advanced AnimationState::Advance(float dt) {
  Advanced r;
  if (!playing_) return r;
  fadeElapsed_ += dt;
  time_ += dt;
  const double d = data_->duration;
  if (d <= 0) {
    // Nothing to pass through: a counted state is over at once, a looping one just holds.
    if (playTimes != 0) {
      passes_ = std::max(1, playTimes);
      r.loops = 1;
      r.completed = true;
      playing_ = false;
      completed_ = true;
    }
    return r;
  }
  while (time_ + kPassSlack >= (passes_ + 1) * d) {
    ++passes_;
    ++r.loops;
    if (playTimes > 0 && passes_ >= playTimes) {
      time_ = passes_ * d;
      playing_ = false;
      completed_ = true;
      r.completed = true;
      break;
    }
  }
  return r;
}

}  // namespace tt
