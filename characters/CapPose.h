#pragma once
#include "engine/base/Vec3.h"

namespace tt {

/// A hat's pose on one kind of head, in the local space of the head node "tou".
struct capData {
  Vec3 pos;
  Vec3 Scale;
  /// Local euler angles in degrees.
  Vec3 Rotation;
};

}  // namespace tt
