/*
 * Carries a subclass's local outline into world x/y and derives bounds and point tests from it.
 * Bounds take a shortcut for rectangles, while other shapes go through the full outline. takesPart
 * gates both, so a disabled collider, or one on a body that is not simulated, has no outline and
 * empty bounds.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "engine/reflection/Reflection.h"

namespace tt {

std::vector<Vec2> Collider2D::WorldOutline() const {
  std::vector<Vec2> out;
  if (!takesPart()) return out;
  for (Vec2 p : LocalOutline()) out.push_back(node()->TransformPoint(Vec3(p + offset)).xy());
  return out;
}

Bounds Collider2D::bounds() const {
  Vec2 center, half;
  if (LocalRect(center, half)) {
    if (!takesPart()) return {};
    // A node's transform is affine: map the rectangle's centre and its two half-axes.
    const Node& n = *node();
    const Vec3 o = n.TransformPoint(Vec3(center + offset));
    const Vec3 ax = n.TransformPoint(Vec3(center + offset + Vec2(half.x, 0))) - o;
    const Vec3 ay = n.TransformPoint(Vec3(center + offset + Vec2(0, half.y))) - o;
    // Half-axes (2, 0) and (0, 1) turned by 90 degrees become (0, 2) and (-1, 0), giving extents
    // of 0 + 1 and 2 + 0. The size passed to Bounds is twice that.
    const Vec2 ext{std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y)};
    return Bounds(Vec3(o.x, o.y, n.position().z), Vec3(ext.x * 2, ext.y * 2, 0));
  }
  std::vector<Vec2> outline = WorldOutline();
  if (outline.empty()) return {};
  const float z = node()->position().z;
  // Starts from a real corner, as a default box would pull the world origin into the result.
  Bounds b(Vec3(outline[0].x, outline[0].y, z), Vec3::zero());
  for (Vec2 p : outline) b.Encapsulate(Vec3(p.x, p.y, z));
  return b;
}

Vec2 Collider2D::localExtents() const {
  std::vector<Vec2> outline = LocalOutline();
  if (outline.empty()) return {};
  Vec2 lo = outline[0], hi = outline[0];
  for (Vec2 p : outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return (hi - lo) * 0.5f;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  return PolygonContains(WorldOutline(), point);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  const uint64_t version = world()->structureVersion();
  // A null result is cached too, so a collider without a body does not walk the tree again until
  // the structure changes.
  if (bodyVersion_ != version) {
    body_ = GetComponentInParent<Rigidbody2D>();
    bodyVersion_ = version;
  }
  return body_.get();
}

bool Collider2D::takesPart() const {
  if (!isActiveAndEnabled()) return false;
  Rigidbody2D* body = attachedRigidbody();
  return !body || body->simulated;
}

void Collider2D::OnEnable() { world()->Get<Physics2D>().Register(this); }

void Collider2D::OnDisable() {
  if (auto* physics = world()->TryGet<Physics2D>()) physics->Unregister(this);
}

void Collider2D::Bind(TypeBuilder<Collider2D>& t) {
  t.Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
}

}  // namespace tt
