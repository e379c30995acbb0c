#include "characters/Holding.h"

#include <algorithm>

#include "characters/Dressing.h"
#include "characters/character.h"
#include "core/ColliderController.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "core/ThingHooks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr float kReach = 0.9f;
constexpr float kPutSeconds = 0.3f;
constexpr int kHeldSortingOrder = 6;
constexpr int kPutOnSound = 0;

float PlaneDistance(Vec3 a, Vec3 b) { return Vec2::Distance(a.xy(), b.xy()); }

// A garment named "yi..." keeps its size in a hand.
bool IsWornGarment(const OrderContrl& o, ObjType kind) {
  return o.node()->name().find(rig::kGarment) != std::string::npos && kind == ObjType::clothes;
}

void SetBoxDepth(BoxCollider* box, float z) {
  if (box) box->size = {box->size.x, box->size.y, z};
}

// The holders placing what they let go of, innermost last.
std::vector<const OrderContrl*>& HandingOver() {
  static std::vector<const OrderContrl*> holders;
  return holders;
}

std::vector<Ref<OrderContrl>> HoldingCandidates() {
  std::vector<Ref<OrderContrl>> out;
  for (const Ref<Collider2D>& entry : ColliderController::AreaList) {
    Collider2D* area = ColliderController::Live(entry);
    if (!area) continue;
    auto* o = area->node()->GetComponentInParent<OrderContrl>();
    if (o && o->type == ObjType::human && o->CanTakeThing && o->enabled()) out.emplace_back(o);
  }
  return out;
}

using PutMove = OrderContrl::PutMove;

void TakeIntoHand(OrderContrl& thing, OrderContrl& holder, Node* hand, HoldSlot slot, Vec3 anchor);
void PutOnHead(OrderContrl& thing, OrderContrl& holder, Node* head, Vec3 target);

bool TakeThing(OrderContrl& thing) {
  BoxCollider* ownBox = thing.boxCollider();
  std::vector<Ref<OrderContrl>> candidates = HoldingCandidates();
  if (thing._type == ObjType::clothes && Dressed(thing, candidates)) {
    SoundPool::GetInstance()->PlaySound(kPutOnSound);
    thing.SparkleAt(thing.position());
    return true;
  }
  switch (thing.type) {
    case ObjType::human:
    case ObjType::container:
    case ObjType::ground:
    case ObjType::cliff:
    case ObjType::animals:
    case ObjType::dinosaur:
      return false;
    default:
      break;
  }
  for (const Ref<OrderContrl>& ref : candidates) {
    OrderContrl* c = ref.get();
    if (!c) continue;
    if (c->lastParent() == thing.node() || (c->figure() && c->figure()->Asleep())) continue;
    if (IsHandingOver(*c)) continue;
    const bool fromHere = thing.lastParent() == c->node();
    if (c->Held(HoldSlot::leftHand) != &thing && !fromHere) {
      Vec3 anchor = c->GetLeftHand();
      if (PlaneDistance(thing.position(), anchor) < kReach) {
        TakeIntoHand(thing, *c, c->node()->Find(rig::kLeftArm), HoldSlot::leftHand, anchor);
        return true;
      }
    }
    if (c->Held(HoldSlot::rightHand) != &thing && !fromHere) {
      Vec3 anchor = c->GetRightHand();
      if (PlaneDistance(thing.position(), anchor) < kReach) {
        TakeIntoHand(thing, *c, c->node()->Find(rig::kRightArm), HoldSlot::rightHand, anchor);
        return true;
      }
    }
    Node* head = c->node()->Find(rig::kHead);
    if (thing.cap_ID < 0 && c->Held(HoldSlot::head) != &thing && !fromHere && head) {
      float h = 0;
      if (ownBox) {
        Bounds b = ownBox->bounds();
        h = b.max().y - b.min().y;
      }
      Vec3 p = c->GetHead();
      Vec3 target{p.x, p.y + h / 2, p.z - 0.0001f};
      Vec2 bottom = OrderContrl::GetBoundsBottomPoint(thing.bounds());
      if (Vec2::Distance(bottom, head->position().xy()) < kReach) {
        PutOnHead(thing, *c, head, target);
        return true;
      }
    }
  }
  return false;
}

const bool kHandsTakeThings = ThingHooks::Add({.handTo = TakeThing});
}  // namespace

bool IsHandingOver(const OrderContrl& holder) {
  const auto& holders = HandingOver();
  return std::find(holders.begin(), holders.end(), &holder) != holders.end();
}

void HandOver(OrderContrl& holder, OrderContrl& old) {
  // Out of the hand or head before placement, as a lift takes it out: placement may keep
  // a thing's parent (a fall where no node is tagged "Ground", a cliff slide still
  // running), and one kept there would sit beside the new thing, which alone the slot
  // names, so the hand's count would no longer see it.
  if (Node* root = old.node()->root(); root != old.node()) old.SetParent(root);
  // What the old thing's placement does may put yet another thing down next to this
  // holder; were the holder open meanwhile, that one would join the hand that is still
  // being emptied, and the hand would end with two.
  HandingOver().push_back(&holder);
  old.SetVessels(false);
  HandingOver().pop_back();
}

namespace {
void TakeIntoHand(OrderContrl& thing, OrderContrl& holder, Node* hand, HoldSlot slot, Vec3 anchor) {
  if (OrderContrl* old = holder.Held(slot); hand->childCount() == 2 && old) {
    if (!IsWornGarment(*old, old->_type)) Tweens::Scale(old->node(), Vec3::one(), kPutSeconds);
    old->SetLastParent(holder.node());
    HandOver(holder, *old);
  }
  thing.SetParent(hand);
  thing.node()->SetLayer(hand->layer());
  Vec3 local = hand->InverseTransformPoint(anchor);
  local.z = 0;
  const PutMove move{PutMove::Kind::localMove, local};
  if (IsWornGarment(thing, thing.type))
    thing.PutOn({move}, kPutSeconds);
  else
    thing.PutOn({move, {PutMove::Kind::scale, Vec3{0.5f, 0.5f, 0.5f}}}, kPutSeconds);
  holder.Hold(slot, thing);
  SetBoxDepth(thing.boxCollider(), 1);
  thing.SetSortingOrder(kHeldSortingOrder);
}

void PutOnHead(OrderContrl& thing, OrderContrl& holder, Node* head, Vec3 target) {
  if (head->childCount() == 1) {
    if (auto* old = head->GetChild(0)->GetComponent<OrderContrl>()) {
      old->SetSortingOrder(0);
      old->ComesFrom(holder.node());
      HandOver(holder, *old);
    }
  }
  thing.SetParent(head);
  thing.ComesFrom(holder.node());
  thing.node()->SetLayer(head->layer());
  thing.SetSortingOrder(kHeldSortingOrder);
  Vec3 local = head->InverseTransformPoint(target);
  local.z = 0;
  thing.PutOn({{PutMove::Kind::localMove, local}}, kPutSeconds);
  holder.Hold(HoldSlot::head, thing);
  SetBoxDepth(thing.boxCollider(), 1);
}
}  // namespace

}  // namespace tt
