/*
 * Rectangle arithmetic for clipping, built on SubtractRect, which splits what is left of one
 * rectangle into bands. DisjointUnion and Complement apply it repeatedly through SubtractAll, so
 * pieces that start disjoint stay disjoint.
 */
#include "engine/render/ClipRegion.h"

#include <algorithm>

namespace tt {
namespace {

// Rectangles that only touch, or have no area, do not intersect; out is then left untouched.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

std::vector<Rect> SubtractAll(std::vector<Rect> pieces, const Rect& cut) {
  std::vector<Rect> out;
  for (const Rect& p : pieces)
    for (const Rect& r : SubtractRect(p, cut)) out.push_back(r);
  return out;
}

}  // namespace

std::vector<Rect> SubtractRect(const Rect& from, const Rect& cut) {
  Rect inner;
  if (!Intersect(from, cut, inner)) return {from};
  // Example: from {0, 0, 10, 10} and cut {2, 3, 4, 4} give {0, 0, 10, 3}, {0, 7, 10, 3}, {0, 3, 2,
  // 4} and {6, 3, 4, 4}. A cut covering all of from gives an empty list.
  std::vector<Rect> out;
  float fx1 = from.x + from.width, fy1 = from.y + from.height;
  float ix1 = inner.x + inner.width, iy1 = inner.y + inner.height;
  // Full-width bands above and below, then the sides of the middle band.
  if (inner.y > from.y) out.push_back({from.x, from.y, from.width, inner.y - from.y});
  if (iy1 < fy1) out.push_back({from.x, iy1, from.width, fy1 - iy1});
  if (inner.x > from.x) out.push_back({from.x, inner.y, inner.x - from.x, inner.height});
  if (ix1 < fx1) out.push_back({ix1, inner.y, fx1 - ix1, inner.height});
  return out;
}

std::vector<Rect> DisjointUnion(std::span<const Rect> rects, const Rect& area) {
  std::vector<Rect> out;
  for (const Rect& r : rects) {
    Rect clipped;
    if (!Intersect(r, area, clipped)) continue;
    std::vector<Rect> pieces{clipped};
    // Only the part no earlier rectangle took is added, so a duplicate adds nothing.
    for (const Rect& taken : out) pieces = SubtractAll(std::move(pieces), taken);
    out.insert(out.end(), pieces.begin(), pieces.end());
  }
  return out;
}

std::vector<Rect> Complement(std::span<const Rect> rects, const Rect& area) {
  std::vector<Rect> out{area};
  for (const Rect& r : rects) out = SubtractAll(std::move(out), r);
  return out;
}

}  // namespace tt
