/*
 * Tests points, outlines and rays against closed polygons given as corner lists, using the signs
 * and ratios of 2D cross products. The loops pair each corner with the one before it, starting
 * from the last, so the closing edge is covered without repeating the first corner. Lists of fewer
 * than three corners count as no shape. The overlap test looks for touching edges first and needs
 * the containment test only when there are none.
 */
#include "engine/physics/Polygon2D.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
  constexpr float kEps = 1e-6f;
  Vec2 ab = b - a, ap = p - a;
  float scale = std::max(1.0f, ab.SqrMagnitude());
  // The cross product is the edge length times p's distance from the line: for a length of 10 the
  // limit is 1e-4, which allows a distance of 1e-5.
  if (std::fabs(Cross(ab, ap)) > kEps * scale) return false;
  float t = Vec2::Dot(ap, ab);
  return t >= -kEps && t <= ab.SqrMagnitude() + kEps;
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  // Strict signs find only true crossings; a zero means an end lies on the other line, which the
  // end-point tests below settle.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
}

}  // namespace

bool PolygonContains(const std::vector<Vec2>& poly, Vec2 p) {
  const size_t n = poly.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vec2 a = poly[i], b = poly[j];
    if (OnSegment(a, b, p)) return true;
    // The strict > on both ends counts a corner level with p as below it, so a ray through a
    // corner is not counted twice and horizontal edges never reach the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (SegmentsIntersect(a[j], a[i], b[l], b[k])) return true;
  // No edges cross: either one holds the other whole, or they are apart.
  return PolygonContains(b, a[0]) || PolygonContains(a, b[0]);
}

bool RayToPolygonEdge(Vec2 origin, Vec2 dir, const std::vector<Vec2>& poly, float& distance) {
  const size_t n = poly.size();
  if (n < 3) return false;
  bool found = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vec2 a = poly[j], e = poly[i] - poly[j];
    float denom = Cross(dir, e);
    if (denom == 0) continue;  // parallel: the neighbouring edges report the hit
    Vec2 ao = a - origin;
    // Solves origin + t * dir = a + u * e: crossing both sides with e removes u, crossing with dir
    // removes t.
    float t = Cross(ao, e) / denom;    // along the ray
    float u = Cross(ao, dir) / denom;  // along the edge
    if (t < 0 || u < 0 || u > 1) continue;
    if (!found || t < distance) distance = t;
    found = true;
  }
  return found;
}

}  // namespace tt
