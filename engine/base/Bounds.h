#pragma once
#include <algorithm>

#include "engine/base/Vec3.h"

namespace tt {

/// Axis-aligned box in world space: a centre and extents (half the size).
struct Bounds {
  Vec3 center;
  Vec3 extents;
  constexpr Bounds() = default;
  constexpr Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) {
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
  }

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  void SetMinMax(Vec3 lo, Vec3 hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
  }
  bool IsNegative() const { return extents.x < 0 || extents.y < 0 || extents.z < 0; }

  /// Inclusive on every face; a bounds with a negative extent contains nothing.
  bool Contains(Vec3 p) const {
    if (IsNegative()) return false;
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  /// Inclusive on all three axes: touching faces intersect, flat boxes at different z do not.
  bool Intersects(const Bounds& o) const {
    Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
           a1.z >= b0.z;
  }
  void Encapsulate(Vec3 p) {
    Vec3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  void Encapsulate(const Bounds& o) {
    Encapsulate(o.min());
    Encapsulate(o.max());
  }
  void Expand(float amount) { extents += Vec3{amount, amount, amount} * 0.5f; }
  Vec3 ClosestPoint(Vec3 p) const {
    Vec3 lo = min(), hi = max();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
  }
  bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

}  // namespace tt
