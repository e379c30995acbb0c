#include "characters/Holding.h"

#include <algorithm>

#include "characters/Dressing.h"
#include "characters/character.h"
#include "core/ColliderController.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "core/SharedSparkle.h"
#include "core/ThingHooks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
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

void SetSortingOrder(OrderContrl& o, int order) {
  if (o.sorting)
    o.sorting->sortingOrder = order;
  else if (o.Sr)
    o.Sr->sortingOrder = order;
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

void PlayEatFxAt(OrderContrl& thing, Vec3 at) {
  // One shared sparkle serves the whole scene, so a missing one is looked up, not copied.
  if (!thing.EatFx) thing.EatFx = FindSharedSparkle(*thing.world());
  if (!thing.system && thing.EatFx) thing.system = thing.EatFx->GetComponent<ParticleSystem>();
  if (!thing.EatFx) return;
  thing.EatFx->SetPosition(at);
  if (thing.system) thing.system->Play();
}

void TakeIntoHand(OrderContrl& thing, OrderContrl& holder, Node* hand, Ref<OrderContrl>& slot,
                  Vec3 anchor);
void PutOnHead(OrderContrl& thing, OrderContrl& holder, Node* head, Vec3 target);

bool TakeThing(OrderContrl& thing) {
  BoxCollider* ownBox = thing.box.get();
  std::vector<Ref<OrderContrl>> candidates = HoldingCandidates();
  if (thing._type == ObjType::clothes && Dressed(thing, candidates)) {
    SoundPool::GetInstance()->PlaySound(kPutOnSound);
    PlayEatFxAt(thing, thing.position());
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
    if (c->LastParent == thing.node() || (c->Character && c->Character->Asleep())) continue;
    if (IsHandingOver(*c)) continue;
    const bool fromHere = thing.LastParent == c->node();
    if (c->OrderLeft != &thing && !fromHere) {
      Vec3 anchor = c->GetLeftHand();
      if (PlaneDistance(thing.position(), anchor) < kReach) {
        TakeIntoHand(thing, *c, c->node()->Find(rig::kLeftArm), c->OrderLeft, anchor);
        return true;
      }
    }
    if (c->OrderRight != &thing && !fromHere) {
      Vec3 anchor = c->GetRightHand();
      if (PlaneDistance(thing.position(), anchor) < kReach) {
        TakeIntoHand(thing, *c, c->node()->Find(rig::kRightArm), c->OrderRight, anchor);
        return true;
      }
    }
    Node* head = c->node()->Find(rig::kHead);
    if (thing.cap_ID < 0 && c->OrderCenter != &thing && !fromHere && head) {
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
void TakeIntoHand(OrderContrl& thing, OrderContrl& holder, Node* hand, Ref<OrderContrl>& slot,
                  Vec3 anchor) {
  if (hand->childCount() == 2 && slot) {
    OrderContrl* old = slot.get();
    if (!IsWornGarment(*old, old->_type)) Tweens::Scale(old->node(), Vec3::one(), kPutSeconds);
    old->SetLastParent(holder.node());
    HandOver(holder, *old);
  }
  thing.SetParent(hand);
  thing.node()->SetLayer(hand->layer());
  if (!thing.PutTweener1) {
    Vec3 local = hand->InverseTransformPoint(anchor);
    local.z = 0;
    thing.PutTweener1 = Tweens::LocalMove(thing.node(), local, kPutSeconds);
  }
  if (!thing.PutTweener2 && !IsWornGarment(thing, thing.type))
    thing.PutTweener2 = Tweens::Scale(thing.node(), Vec3{0.5f, 0.5f, 0.5f}, kPutSeconds);
  slot = &thing;
  SetBoxDepth(thing.box.get(), 1);
  SetSortingOrder(thing, kHeldSortingOrder);
}

void PutOnHead(OrderContrl& thing, OrderContrl& holder, Node* head, Vec3 target) {
  if (head->childCount() == 1) {
    if (auto* old = head->GetChild(0)->GetComponent<OrderContrl>()) {
      SetSortingOrder(*old, 0);
      old->LastParent = holder.node();
      HandOver(holder, *old);
    }
  }
  thing.SetParent(head);
  thing.LastParent = holder.node();
  thing.node()->SetLayer(head->layer());
  SetSortingOrder(thing, kHeldSortingOrder);
  if (!thing.PutTweener1) {
    Vec3 local = head->InverseTransformPoint(target);
    local.z = 0;
    thing.PutTweener1 = Tweens::LocalMove(thing.node(), local, kPutSeconds);
  }
  holder.OrderCenter = &thing;
  SetBoxDepth(thing.box.get(), 1);
}
}  // namespace

}  // namespace tt
