#include "engine/anim/ArmatureSystem.h"

#include "engine/anim/Armature.h"

namespace tt {

ArmatureSystem::ArmatureSystem(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::Armatures, [this] { Step(); });
}

ArmatureSystem::~ArmatureSystem() { world_.RemoveHook(hook_); }

void ArmatureSystem::Add(Armature* armature) { armatures_.emplace_back(armature); }

void ArmatureSystem::Step() {
  const float dt = world_.time().deltaTime;
  // Armatures made by a listener during the step join in the next frame.
  const size_t n = armatures_.size();
  for (size_t i = 0; i < n; ++i) {
    Armature* a = armatures_[i].get();
    if (a && a->isActiveAndEnabled()) a->Step(dt);
  }
  std::erase_if(armatures_, [](const Ref<Armature>& a) { return !a; });
}

}  // namespace tt
