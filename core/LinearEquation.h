#pragma once
#include <vector>

#include "engine/base/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tt {

/// A location's ground line: the broken line through the world positions of the
/// "Ground" node's children, in child order.
class LinearEquation : public Component {
 public:
  std::vector<Ref<Node>> PointList;

  /// The line's height at `pos`.x, or minus infinity when `pos` is outside the line's
  /// span or below the line.
  float FutureYAboutGround(Vec3 pos) const;
  /// Takes the node's children as the points (done on the first frame).
  void CollectPoints();

 protected:
  void Start() override { CollectPoints(); }
};

}  // namespace tt
