/*
 * Treats the child nodes as points of a ground line and finds its height below a position.
 * CollectPoints must run first, and again when children change.
 */
#include "core/LinearEquation.h"

#include <cmath>
#include <limits>

#include "engine/reflection/Reflection.h"

namespace tt {

void LinearEquation::Bind(TypeBuilder<LinearEquation>& t) { (void)t; }
TT_REGISTER_COMPONENT(LinearEquation);

void LinearEquation::CollectPoints() {
  PointList.clear();
  for (auto& child : node()->children()) PointList.emplace_back(child.get());
}

float LinearEquation::FutureYAboutGround(Vec3 pos) const {
  constexpr float kNone = -std::numeric_limits<float>::infinity();
  const Node* left = nullptr;
  const Node* right = nullptr;
  float leftGap = 0, rightGap = 0;
  for (const auto& ref : PointList) {
    const Node* p = ref.get();
    if (!p) continue;
    // An equal x counts as left, so the two chosen points differ in x and the division below is
    // sound.
    float x = p->position().x;
    float gap = std::fabs(x - pos.x);
    // Strict comparisons keep the earlier point on equal distances.
    if (x > pos.x) {
      if (!right || gap < rightGap) right = p, rightGap = gap;
    } else if (!left || gap < leftGap) {
      left = p, leftGap = gap;
    }
  }
  if (!left || !right) return kNone;
  Vec3 l = left->position(), r = right->position();
  // With points (0, 0) and (4, 2), x 1 gives 2 + (-3)(-2)/(-4) = 0.5.
  float y = r.y + (pos.x - r.x) * (l.y - r.y) / (l.x - r.x);
  return pos.y >= y ? y : kNone;
}

}  // namespace tt
