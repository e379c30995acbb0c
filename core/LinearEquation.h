#pragma once
#include <vector>

#include "engine/base/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tt {

template <class T>
class TypeBuilder;

/// A location's ground line: the broken line through the world positions of the
/// "Ground" node's children, in child order.
class LinearEquation : public Component {
 public:
  static void Bind(TypeBuilder<LinearEquation>& t);
  std::vector<Ref<Node>> PointList;

  /// The line's height at `pos`.x, or minus infinity when `pos` is outside the line's
  /// span or below the line. A line that spans no width (no point, one, or all at one
  /// x) has no height anywhere: things then rest on the bottom edge of the view instead.
  float FutureYAboutGround(Vec3 pos) const;
  /// Takes the node's children as the points (done on the first frame); a line that
  /// spans no width is logged, once.
  void CollectPoints();
  /// Whether two of the live points differ in x, so the line has a height somewhere.
  static bool Spans(const std::vector<Ref<Node>>& points);

 protected:
  void Start() override { CollectPoints(); }

 private:
  bool collected_ = false;  // until then the line is unknown, not flat
  bool reported_ = false;
};

}  // namespace tt
