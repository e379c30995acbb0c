/*
 * Moves this node along x with the target and pins it at two fixed ends.
 */
#include "scenes/camera/FollowTargetX.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

namespace {
constexpr float kLeftmostX = -0.3f;
constexpr float kRightmostX = 89.35f;
}  // namespace

void FollowTargetX::Bind(TypeBuilder<FollowTargetX>& t) {
  t.Field("Target", &FollowTargetX::Target).Field("offset", &FollowTargetX::offset);
}
// Registered under a name other than the class name, so renaming the class leaves it alone.
TT_REGISTER_COMPONENT_AS(FollowTargetX, "CameTaget");

void FollowTargetX::Update() {
  if (!Target) return;
  node()->SetPosition(Vec3{Target->position().x, node()->position().y, 0} + offset);
  float x = node()->position().x;
  // At either end the offset no longer applies: y becomes 0 and z -10.
  if (x <= kLeftmostX) node()->SetPosition({kLeftmostX, 0, -10});
  if (x >= kRightmostX) node()->SetPosition({kRightmostX, 0, -10});
}

}  // namespace tt
