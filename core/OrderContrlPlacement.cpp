/*
 * Decides where a released thing comes to rest. SetVessels resets its layer and order, measures
 * its lower edge and the ground beneath, then tries a taker, a vessel, a cliff and the ground,
 * stopping at the first that applies. CanMoveArea picks the vessel candidate, and FallToGround
 * computes the resting point and hands it to Falled. lastParent_ links the steps: the search skips
 * that node, and a fall replaces it with the ground line's node unless told to keep it.
 */
#include <cmath>
#include <limits>

#include "core/ColliderController.h"
#include "core/Container.h"
#include "core/Figure.h"
#include "core/LinearEquation.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "core/TownNames.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
constexpr float kNoGround = -std::numeric_limits<float>::infinity();
constexpr int kPlacementsBeforeGround = 10;

// Bottoms at 2 and 0.5 give a gap of 1.5; level bottoms, or a thing below the floor, give minus
// infinity, which the caller's gap > 0 test rejects.
float GapAbove(const Bounds& bounds, const Bounds& floor) {
  if (floor == bounds) return kNoGround;
  float gap = bounds.min().y - floor.min().y;
  return gap > 0 ? gap : kNoGround;
}

// The flags are checked in this order, so OnlySeed overrides the other two when several are set.
bool Admits(const OrderContrl& vessel, ObjType kind) {
  if (vessel.OnlySeed) return kind == ObjType::seed;
  if (vessel.OnlyHumanCantComeIn) return kind != ObjType::human;
  if (vessel.OnlyHuman) return kind == ObjType::human;
  return true;
}
}  // namespace

Bounds OrderContrl::BoxBounds() const { return box ? box->bounds() : bounds(); }

void OrderContrl::SetVessels(bool /*UseGravity*/) {
  SetVesselsCount += 1;
  SetLayerWithParts(0);
  SetSortingOrder(0);
  if (Character) Character->_Awake();
  if (_type == ObjType::seed) node()->SetEulerAngles(Vec3::zero());
  if (box) box->size = {box->size.x, box->size.y, 0.2f};
  Bounds b = BoxBounds();
  Vec2 bottom = GetBoundsBottomPoint(b);
  float ground = linearEquation ? linearEquation->FutureYAboutGround(bottom) : kNoGround;
  // The count includes this placement, so the tenth goes directly to the ground and cannot be
  // passed between vessels without end.
  if (SetVesselsCount >= kPlacementsBeforeGround) {
    FallToGround(ground, false);
    return;
  }
  if (_type != ObjType::animals && _type != ObjType::DontComeIn && TakeThing()) return;
  if (node()->name().find(rig::kGarment) != std::string::npos && type == ObjType::clothes)
    node()->SetLocalScale({1.5f, 1.5f, 1});
  Node* vessel = CantComeIn ? nullptr : CanMoveArea();
  if (vessel && !InLastParents(vessel)) {
    auto* vesselOrder = vessel->GetComponent<OrderContrl>();
    // Without a collider the vessel's floor counts as level with the thing, so the vessel wins
    // unless the ground is exactly level too.
    float floor = vesselOrder->Collider2d ? vesselOrder->Collider2d->bounds().min().y : bottom.y;
    // On a tie the ground wins.
    if (ground == kNoGround || std::fabs(bottom.y - ground) > std::fabs(bottom.y - floor)) {
      if (auto* c = vessel->GetComponent<Container>())
        c->ComeIn(lastParent_.get(), this);
      else
        Log::Error(vessel->name(), " is a container without a Container");
      return;
    }
    if (OnCliff()) {
      Log::Debug("进悬崖了！");
      return;
    }
    FallToGround(ground, true);
    return;
  }
  if (!OnCliff()) FallToGround(ground, false);
}

void OrderContrl::FallToGround(float ground, bool keepLastParent) {
  if (Node* groundNode = world()->FindWithTag(town::kGround)) SetParent(groundNode);
  Tweens::Rotate(node(), Vec3::zero(), 0.15f);
  if (!keepLastParent) lastParent_ = linearEquation ? linearEquation->node() : nullptr;
  Bounds b = BoxBounds();
  Vec3 at = node()->position();
  Vec3 target;
  if (ground == kNoGround) {
    float restY = keepLastParent && Sr ? Sr->bounds().min().y : b.min().y;
    target = {at.x, at.y, SortingOrder({b.center.x, restY})};
  } else {
    // Puts the box's lower edge on the ground while allowing for a node origin off the box centre.
    // Ground -3, height 2 and an origin 0.5 above the centre give y = -1.5, so the box centre
    // lands at -2 and its bottom at -3.
    float y = ground + Higt() / 2 + (at.y - b.center.y);
    target = {at.x, y, SortingOrder({0, ground})};
  }
  Falled(target);
}

Node* OrderContrl::CanMoveArea() {
  Vec3 at = node()->position();
  float spriteBottom = Sr ? Sr->bounds().min().y : at.y;
  Bounds own = BoxBounds();
  Node* chosen = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& ref : ColliderController::AreaList) {
    Collider2D* c = ColliderController::Live(ref);
    if (!c) continue;
    Node* n = c->node();
    if (n == lastParent_.get()) continue;
    // Most vessels lie elsewhere; the area test comes before the component lookup.
    Bounds area = c->bounds();
    // With gravity the probe takes the area's own centre height, so only x decides and a vessel
    // far below still qualifies. Without it the sprite's lower edge must lie inside the area.
    Vec3 probe{at.x, UseGravity ? area.center.y : spriteBottom, area.center.z};
    if (!area.Contains(probe)) continue;
    auto* vessel = n->GetComponent<OrderContrl>();
    if (!vessel || vessel->type != ObjType::container || !Admits(*vessel, _type)) continue;
    float gap = vessel->Collider2d.get() == c ? GapAbove(own, area)
                                              : CanMoveArea(own, vessel->Collider2d.get());
    // The smallest gap is the nearest floor below; on equal gaps the earlier entry in AreaList
    // stays.
    if (gap > 0 && gap < best) {
      best = gap;
      chosen = n;
    }
  }
  return chosen;
}

float OrderContrl::CanMoveArea(const Bounds& bounds, const Collider2D* collider2D) {
  return collider2D ? GapAbove(bounds, collider2D->bounds()) : kNoGround;
}

}  // namespace tt
