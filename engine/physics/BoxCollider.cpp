/*
 * Keeps a node's box in world space, computed on request and cached until the node's transform,
 * the center or the size changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/LocalBoxFit.h"
#include "engine/physics/Physics.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void BoxCollider::Awake() {
  // Only a size of exactly zero on all three axes asks for a fit; otherwise the center and size
  // stay as set.
  if (!size.ExactlyEquals(Vec3::zero())) return;
  Bounds local = FitLocalBox(*node());
  center = local.center;
  size = local.size();
}

Bounds BoxCollider::WorldBounds() const {
  const Node& n = *node();
  // False on the first call, so Physics is told only of later changes, after the cache is
  // complete.
  const bool reshaped =
      cachedKnown_ && !(center.ExactlyEquals(cachedCenter_) && size.ExactlyEquals(cachedSize_));
  if (cachedKnown_ && !reshaped && cachedVersion_ == n.transformVersion()) return cached_;
  cached_ = TransformBox(n, Bounds(center, size));
  // Read after the transform: taking it made the node clean, and its version moves only
  // when it goes stale again.
  cachedVersion_ = n.transformVersion();
  cachedCenter_ = center;
  cachedSize_ = size;
  cachedKnown_ = true;
  if (reshaped)
    if (auto* physics = world()->TryGet<Physics>()) physics->Reshaped(this);
  return cached_;
}

void BoxCollider::Bind(TypeBuilder<BoxCollider>& t) {
  t.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

TT_REGISTER_COMPONENT(BoxCollider);

}  // namespace tt
