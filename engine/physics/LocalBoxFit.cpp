#include "engine/physics/LocalBoxFit.h"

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
  const Vec3 lo = local.min(), hi = local.max();
  Bounds out(node.TransformPoint(lo), Vec3::zero());
  for (int i = 1; i < 8; ++i)
    out.Encapsulate(node.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y,
                                         i & 4 ? hi.z : lo.z}));
  return out;
}

}  // namespace tt
