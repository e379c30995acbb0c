#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/LocalBoxFit.h"

namespace tt {

void PolygonCollider2D::Awake() {
  if (!points.empty()) return;
  Bounds local = FitLocalBox(*node());
  Vec2 lo = local.min().xy(), hi = local.max().xy();
  points = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

}  // namespace tt
