/*
 * Derives a character's hand and head points from the world bounds of child nodes found by their
 * rig names, giving kNowhere when the node or its renderer or collider is absent.
 */
#include <limits>

#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

namespace {
// Every distance test against a missing anchor fails.
constexpr float kInf = std::numeric_limits<float>::infinity();
const Vec3 kNowhere{-kInf, -kInf, -kInf};
}  // namespace

Vec3 OrderContrl::GetLeftHand() const {
  Node* hand = node()->Find(rig::kLeftArm);
  auto* r = hand ? hand->GetComponent<SpriteRenderer>() : nullptr;
  if (!r) return kNowhere;
  return r->bounds().min();
}

Vec3 OrderContrl::GetRightHand() const {
  Node* hand = node()->Find(rig::kRightArm);
  auto* r = hand ? hand->GetComponent<SpriteRenderer>() : nullptr;
  if (!r) return kNowhere;
  // The hand is the arm's lower right corner: an arm spanning x 2 to 3 and y 1 to 4 gives {3, 1,
  // 0}.
  Bounds b = r->bounds();
  return {b.max().x, b.min().y, 0};
}

Vec3 OrderContrl::GetHead() const {
  Node* head = node()->Find(rig::kHead);
  auto* c = head ? head->GetComponent<Collider2D>() : nullptr;
  if (!c) return kNowhere;
  Bounds b = c->bounds();
  return {b.center.x, b.max().y, 0};
}

}  // namespace tt
