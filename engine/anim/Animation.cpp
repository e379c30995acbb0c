/*
 * Forwards play requests to the owning armature, which creates the state and stores it here; the
 * queries read that last state.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Armature.h"

namespace tt {

std::shared_ptr<AnimationState> Animation::Play(std::string_view name, int playTimes) {
  return owner_.StartState(name, playTimes, 0);
}

std::shared_ptr<AnimationState> Animation::FadeIn(std::string_view name, float fadeTime,
                                                  int playTimes) {
  return owner_.StartState(name, playTimes, fadeTime);
}

// The stopped state is kept, so lastState() and GetState() still return it.
void Animation::Stop(std::string_view name) {
  if (state_ && (name.empty() || state_->name() == name)) state_->playing_ = false;
}

bool Animation::HasAnimation(std::string_view name) const {
  return owner_.data && owner_.data->FindAnimation(name);
}

std::shared_ptr<AnimationState> Animation::GetState(std::string_view name) const {
  return state_ && state_->name() == name ? state_ : nullptr;
}

const std::string& Animation::lastAnimationName() const {
  // Static, so the returned reference stays valid when there is no state.
  static const std::string none;
  return state_ ? state_->name() : none;
}

}  // namespace tt
