/*
 * Fits an unsized box to its node on waking, and works out the world bounds afresh on each call,
 * so moving the node needs no update here.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/LocalBoxFit.h"
#include "engine/scene/Node.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void BoxCollider::Awake() {
  if (!size.ExactlyEquals(Vec3::zero())) return;
  Bounds local = FitLocalBox(*node());
  center = local.center;
  size = local.size();
}

Bounds BoxCollider::WorldBounds() const { return TransformBox(*node(), Bounds(center, size)); }

void BoxCollider::Bind(TypeBuilder<BoxCollider>& t) {
  t.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

TT_REGISTER_COMPONENT(BoxCollider);

}  // namespace tt
