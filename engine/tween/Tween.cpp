/*
 * Forwards each handle call to the tween behind it, provided that tween still lives. Every call
 * goes through Live, which treats an expired core and a killed one alike. The setters write
 * straight into the core's fields, so a later call replaces an earlier value or callback.
 */
#include "engine/tween/Tween.h"

namespace tt {

// Locking shares ownership for the length of the call, so the core outlasts any callback that runs
// inside it.
std::shared_ptr<TweenCore> Tween::Live() const {
  auto core = core_.lock();
  return core && !core->killed() ? core : nullptr;
}

Tween Tween::SetEase(Ease ease) {
  if (auto c = Live()) c->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
  if (auto c = Live()) {
    c->loops = count;
    c->loopType = type;
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  if (auto c = Live()) c->delay = seconds;
  return *this;
}

Tween Tween::SetAutoKill(bool on) {
  if (auto c = Live()) c->autoKill = on;
  return *this;
}

Tween Tween::SetRelative(bool on) {
  if (auto c = Live()) c->relative = on;
  return *this;
}

Tween Tween::OnStepComplete(std::function<void()> fn) {
  if (auto c = Live()) c->onStepComplete = std::move(fn);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
  if (auto c = Live()) c->onComplete = std::move(fn);
  return *this;
}

Tween Tween::OnKill(std::function<void()> fn) {
  if (auto c = Live()) c->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto c = Live()) c->Kill(complete);
}

void Tween::Pause() {
  if (auto c = Live()) c->Pause();
}

void Tween::Play() {
  if (auto c = Live()) c->Play();
}

void Tween::Restart() {
  if (auto c = Live()) c->Restart();
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  auto c = Live();
  return c && c->playing();
}

// A tween that auto-kills answers true only while its OnComplete runs, because it is killed right
// after.
bool Tween::IsComplete() const {
  auto c = Live();
  return c && c->complete();
}

}  // namespace tt
