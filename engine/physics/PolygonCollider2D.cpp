/*
 * Supplies the default outline of a polygon collider and binds its corner list for content.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/LocalBoxFit.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void PolygonCollider2D::Awake() {
  if (!points.empty()) return;
  Bounds local = FitLocalBox(*node());
  Vec2 lo = local.min().xy(), hi = local.max().xy();
  // Listed in order round the rectangle, since neighbouring points form the edges: (0,0) to (2,1)
  // gives (0,0), (2,0), (2,1), (0,1).
  points = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

void PolygonCollider2D::Bind(TypeBuilder<PolygonCollider2D>& t) {
  t.Inherit<Collider2D>().Field("points", &PolygonCollider2D::points);
}

TT_REGISTER_COMPONENT(PolygonCollider2D);

}  // namespace tt
