#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A closed outline through `points` (convex or not) moved by `offset`. Left without
/// points, it takes the rectangle a BoxCollider2D would when it wakes.
class PolygonCollider2D : public Collider2D {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<PolygonCollider2D>& t);
  std::vector<Vec2> points;

 protected:
  void Awake() override;
  std::vector<Vec2> LocalOutline() const override { return points; }
};

}  // namespace tt
