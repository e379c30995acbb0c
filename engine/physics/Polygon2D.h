#pragma once
#include <vector>

#include "engine/base/Vec2.h"

namespace tt {

// Geometry of closed outlines (convex or not) given as corner lists. Edges are inclusive:
// a point on an edge is inside, outlines that touch overlap.

bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 p);
bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b);
/// Distance along the unit `direction` from `origin` to the nearest edge; false when the
/// ray meets none.
bool RayToPolygonEdge(Vec2 origin, Vec2 direction, const std::vector<Vec2>& polygon,
                      float& distance);

}  // namespace tt
