#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace tt {

TweenManager::TweenManager(World& world)
    : world_(world), hook_(world.AddHook(Phase::Tweens, [this] { Update(); })) {}

TweenManager::~TweenManager() { world_.RemoveHook(hook_); }

Tween TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  Tween handle(tween);
  (updating_ ? added_ : tweens_).push_back(std::move(tween));
  return handle;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  int killed = 0;
  // By index: a kill callback may add tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    if (t->killed() || t->target() != target) continue;
    t->Kill(complete);
    ++killed;
  }
  for (size_t i = 0; i < added_.size(); ++i) {
    auto t = added_[i];
    if (t->killed() || t->target() != target) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::ActiveCount() const {
  auto live = [](const auto& t) { return !t->killed(); };
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                          std::count_if(added_.begin(), added_.end(), live));
}

void TweenManager::Update() {
  const double dt = world_.time().deltaTime;
  updating_ = true;
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* t = tweens_[i].get();
    if (!t->killed()) t->Advance(dt);
  }
  updating_ = false;
  std::erase_if(tweens_, [](const auto& t) { return t->killed(); });
  for (auto& t : added_)
    if (!t->killed()) tweens_.push_back(std::move(t));
  added_.clear();
}

}  // namespace tt
