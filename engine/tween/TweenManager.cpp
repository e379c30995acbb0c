#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace tt {

TweenManager::TweenManager(World& world)
    : world_(world), hook_(world.AddHook(Phase::Tweens, [this] { Update(); })) {}

TweenManager::~TweenManager() { world_.RemoveHook(hook_); }

Tween TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  Tween handle(tween);
  tweens_.push_back(std::move(tween));
  return handle;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  int killed = 0;
  // Only the tweens that exist now: kill callbacks may add new ones, which live on.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = tweens_[i];
    if (t->killed() || t->target() != target) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::ActiveCount() const {
  auto live = [](const auto& t) { return !t->killed(); };
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live));
}

void TweenManager::Update() {
  const double dt = world_.time().deltaTime;
  // Tweens added by callbacks land past `n`: they first move in the next update.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* t = tweens_[i].get();
    if (!t->killed()) t->Advance(dt);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->killed(); });
}

}  // namespace tt
