#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec3.h"
#include "engine/scene/Node.h"

namespace tt {

/// One saved placement of an object in one location.
struct ObjData {
  Ref<Node> Parent;
  Vec3 Position;     ///< world position
  Vec3 eulerAngles;  ///< world rotation, degrees
  Vec3 LacalScale;
  bool IsSleep = false;

  ObjData() = default;
  ObjData(Ref<Node> parent, Vec3 position, Vec3 euler, Vec3 localScale, bool isSleep)
      : Parent(std::move(parent)), Position(position), eulerAngles(euler),
        LacalScale(localScale), IsSleep(isSleep) {}
};

/// Where an object starts in one location, authored per slot name.
struct StartParentData {
  Ref<Node> StartParent;
  std::string Sn;
};

}  // namespace tt
