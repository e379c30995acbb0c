/*
 * Turns the node's children into a broken line and answers how high it runs under a given
 * position. CollectPoints fills the list, and FutureYAboutGround picks the nearest point on each
 * side and interpolates between the two. Minus infinity stands for "no height here" throughout.
 */
#include "core/LinearEquation.h"

#include <cmath>
#include <limits>

#include "core/TownNames.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

void LinearEquation::Bind(TypeBuilder<LinearEquation>& t) { (void)t; }
TT_REGISTER_COMPONENT(LinearEquation);

namespace {

constexpr float kNone = -std::numeric_limits<float>::infinity();

// The bottom edge of the view, the same one a thing let go below the screen is pulled
// back to.
float BottomEdge(const World& w) {
  Node* uiNode = w.Find(town::kUiCamera);
  Camera* view = uiNode ? uiNode->GetComponent<Camera>() : nullptr;
  if (!view) view = Camera::main();
  return view ? view->ViewportToWorldPoint({0, 0, 0}).y : kNone;
}

}  // namespace

void LinearEquation::CollectPoints() {
  PointList.clear();
  for (auto& child : node()->children()) PointList.emplace_back(child.get());
  collected_ = true;
  if (!Spans(PointList) && !reported_) {
    Log::Error("the ground line \"", node()->Path(), "\" has no two points at different x: ",
               "things let go there fall to the bottom edge of the view");
    reported_ = true;
  }
}

bool LinearEquation::Spans(const std::vector<Ref<Node>>& points) {
  const Node* first = nullptr;
  for (const auto& ref : points) {
    const Node* p = ref.get();
    if (!p) continue;
    // Comparing with the first live point is enough: if none differs from it, no two differ from
    // each other.
    if (!first)
      first = p;
    else if (p->position().x != first->position().x)
      return true;
  }
  return false;
}

float LinearEquation::FutureYAboutGround(Vec3 pos) const {
  // Before collection an empty list falls through to the search and gives kNone, not the view's
  // edge.
  if (collected_ && !Spans(PointList)) {
    float edge = BottomEdge(*world());
    return pos.y >= edge ? edge : kNone;
  }
  const Node* left = nullptr;
  const Node* right = nullptr;
  float leftGap = 0, rightGap = 0;
  for (const auto& ref : PointList) {
    const Node* p = ref.get();
    if (!p) continue;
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
  // The divisor cannot be zero, since the left point has x <= pos.x and the right one x > pos.x.
  // With l (0, 2), r (4, 4) and pos.x 1: 4 + (-3) * (-2) / (-4) = 2.5.
  float y = r.y + (pos.x - r.x) * (l.y - r.y) / (l.x - r.x);
  return pos.y >= y ? y : kNone;
}

}  // namespace tt
