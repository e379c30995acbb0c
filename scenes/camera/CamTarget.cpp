/*
 * Puts this node at the target's x and y, shifted by offset, each frame.
 */
#include "scenes/camera/CamTarget.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void CamTarget::Bind(TypeBuilder<CamTarget>& t) {
  t.Field("Target", &CamTarget::Target).Field("offset", &CamTarget::offset);
}
TT_REGISTER_COMPONENT(CamTarget);

void CamTarget::Update() {
  // With the target's whole tree switched off, the node stays put.
  if (!Target || !Target->root()->activeInHierarchy()) return;
  Vec3 at = Target->position();
  node()->SetPosition(Vec3{at.x, at.y, node()->position().z} + offset);
}

}  // namespace tt
