#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/World.h"

namespace tt {

class Armature;

/// Steps every live armature of a world in the armature phase of each frame.
class ArmatureSystem : public WorldService {
 public:
  explicit ArmatureSystem(World& world);
  ~ArmatureSystem() override;
  void Add(Armature* armature);

 private:
  void Step();

  World& world_;
  int hook_;
  std::vector<Ref<Armature>> armatures_;
};

}  // namespace tt
