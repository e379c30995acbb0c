#pragma once
#include "engine/base/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// Base of the 3D colliders. Only enabled colliders on active nodes take part in
/// queries; the others report empty bounds (centre 0, size 0).
class Collider : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Collider>& t);
  bool isTrigger = false;

  /// World-space, axis-aligned.
  Bounds bounds() const;
  /// Distance along the ray to where it enters the collider; false when it misses or
  /// starts inside (a ray leaving a collider does not report it).
  bool Raycast(const Ray& ray, float maxDistance, float& distance) const;

 protected:
  /// May be cached; a shape whose own fields changed tells Physics::Reshaped.
  virtual Bounds WorldBounds() const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  int physicsSlot_ = -1;  // where Physics keeps it while enabled
};

}  // namespace tt
