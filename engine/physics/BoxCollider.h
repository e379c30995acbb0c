#pragma once
#include "engine/physics/Collider.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A box in its node's local space. Left at size zero, it sizes itself when it wakes:
/// to the node's LocalBoundsSource (a sprite) with a z size of 0.2, else to a unit cube.
class BoxCollider : public Collider {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<BoxCollider>& t);
  Vec3 center;
  Vec3 size;

 protected:
  void Awake() override;
  Bounds WorldBounds() const override;
};

}  // namespace tt
