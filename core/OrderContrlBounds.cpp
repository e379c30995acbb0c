/*
 * Measures a thing for placement and sorting. The bounds come from whichever collider, box or
 * sprite the thing has, and the point helpers reduce them to edge and corner points in the picture
 * plane. SortingOrder turns a height into a depth relative to the screen top, which is measured
 * from the main camera on first use and then cached in a static shared by all things.
 */
#include <cmath>
#include <limits>

#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

float OrderContrl::ScreenMaxY() {
  if (_ScreenMaxY == -std::numeric_limits<float>::infinity()) {
    // Without a camera yet there is no screen top to cache; ask again later.
    Camera* cam = Camera::main();
    if (!cam) return 0;
    _ScreenMaxY = cam->ViewportToWorldPoint({1, 1, 0}).y;
  }
  return _ScreenMaxY;
}

void OrderContrl::ForgetScreenMaxY() { _ScreenMaxY = -std::numeric_limits<float>::infinity(); }

// Depth falls by 0.1 per world unit below the screen top: with the top at 5, a y of -3 gives 1 -
// 8/10 = 0.2.
float OrderContrl::SortingOrder(Vec2 Position) {
  return 1 - std::fabs(Position.y - ScreenMaxY()) / 10;
}

Bounds OrderContrl::bounds() const {
  if (_type == ObjType::seed && Sr) return Sr->bounds();
  if (Collider2d) return Collider2d->bounds();
  if (box) return box->bounds();
  if (Sr) return Sr->bounds();
  Log::Error("获取不到该物品的bounds");
  return Bounds{};
}

float OrderContrl::With() const {
  if (box) return box->bounds().size().x;
  if (Collider2d) return Collider2d->bounds().size().x;
  if (Sr) return Sr->bounds().size().x;
  // NaN makes ordered comparisons with the width false.
  return std::numeric_limits<float>::quiet_NaN();
}

Vec2 OrderContrl::GetBoundsTopPoint(const Bounds& b) { return {b.center.x, b.max().y}; }
Vec2 OrderContrl::GetBoundsBottomPoint(const Bounds& b) { return {b.center.x, b.min().y}; }
Vec2 OrderContrl::GetBoundsLeftPoint(const Bounds& b) { return {b.min().x, b.center.y}; }
Vec2 OrderContrl::GetBoundsRightPoint(const Bounds& b) { return {b.max().x, b.center.y}; }
Vec2 OrderContrl::GetBoundsLeftTopPoint(const Bounds& b) { return {b.min().x, b.max().y}; }
Vec2 OrderContrl::GetBoundsRightBottomPoint(const Bounds& b) { return {b.max().x, b.min().y}; }

namespace {
// Bounds::Contains also tests z, so a point of the picture plane borrows the depth of the node it
// is tested against.
Vec3 AtDepthOf(Vec2 p, const Node* at) { return {p.x, p.y, at ? at->position().z : 0}; }
}  // namespace

bool OrderContrl::Intersects(const Bounds& A, const Bounds& B, const Node* boundA,
                             const Node* boundB) {
  // Both nodes are required, since their positions supply depth; without them even overlapping
  // bounds give false.
  if (!boundA || !boundB) return false;
  const Vec2 corners[] = {GetBoundsTopPoint(A),     GetBoundsBottomPoint(A),
                          GetBoundsLeftPoint(A),    GetBoundsRightPoint(A),
                          GetBoundsLeftTopPoint(A), GetBoundsRightBottomPoint(A),
                          {A.min().x, A.min().y},   {A.max().x, A.max().y}};
  for (Vec2 p : corners)
    if (B.Contains(AtDepthOf(p, boundB))) return true;
  if (A.Intersects(B)) return true;
  return B.Contains(AtDepthOf(boundA->position().xy(), boundB));
}

}  // namespace tt
