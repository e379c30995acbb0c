#include "engine/physics/LocalBoxFit.h"

#include <cmath>

#include "engine/scene/LocalBounds.h"
#include "engine/scene/Node.h"

namespace tt {
namespace {
constexpr float kRestingDepth = 0.2f;
}

Bounds FitLocalBox(const Node& node) {
  for (auto& c : node.components()) {
    auto* source = dynamic_cast<const LocalBoundsSource*>(c.get());
    Bounds b;
    if (source && source->LocalBounds(b)) {
      Vec3 s = b.size();
      return Bounds(b.center, {s.x, s.y, kRestingDepth});
    }
  }
  return Bounds(Vec3::zero(), Vec3::one());
}

Bounds TransformBox(const Node& node, const Bounds& local) {
  // The transform is affine: the world box's half-axes are the images of the local ones,
  // and the bounds' extents are the sums of their absolute parts.
  const Vec3 c = node.TransformPoint(local.center);
  const Vec3 e = local.extents;
  const Vec3 ax = node.TransformPoint(local.center + Vec3{e.x, 0, 0}) - c;
  const Vec3 ay = node.TransformPoint(local.center + Vec3{0, e.y, 0}) - c;
  const Vec3 az = node.TransformPoint(local.center + Vec3{0, 0, e.z}) - c;
  Bounds out;
  out.center = c;
  out.extents = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                 std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                 std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  return out;
}

}  // namespace tt
