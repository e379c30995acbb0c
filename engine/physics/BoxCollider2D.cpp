/*
 * Supplies one local rectangle in two forms, corners and centre with half size, which the base
 * class shifts by offset and carries into the world.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/LocalBoxFit.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void BoxCollider2D::Awake() {
  if (!size.ExactlyEquals(Vec2::zero())) return;
  Bounds local = FitLocalBox(*node());
  offset = local.center.xy();
  size = local.size().xy();
}

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
  Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// Must match LocalOutline: bounds come from here, overlap tests from the corners.
bool BoxCollider2D::LocalRect(Vec2& center, Vec2& half) const {
  center = {0, 0};
  half = size * 0.5f;
  return true;
}

void BoxCollider2D::Bind(TypeBuilder<BoxCollider2D>& t) {
  t.Inherit<Collider2D>().Field("size", &BoxCollider2D::size);
}

TT_REGISTER_COMPONENT(BoxCollider2D);

}  // namespace tt
