/*
 * Takes dropped things into a vessel or sends them back to placement. ComeIn passes each thing
 * through Admit, makes room by evicting the previous one, records the newcomer in ChildOrder, and
 * lets Settle parent it and start its fall. NowCount is a snapshot of the node's child count, so
 * it has to be refreshed with StepWithCount before it is compared with MaxCount. Subclasses reuse
 * these steps in their own ComeIn.
 */
#include "core/Container.h"

#include <climits>

#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "core/SharedSparkle.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

void Container::Bind(TypeBuilder<Container>& t) {
  // The settle ease and the mask interaction join once their enums have names in content.
  t.Field("MaxCount", &Container::MaxCount)
      .Field("IsInfinite", &Container::IsInfinite)
      .Field("ComeIntypes", &Container::ComeIntypes)
      .Field("Lose_sight_of_Width", &Container::Lose_sight_of_Width)
      .Field("ComeInEvents", &Container::ComeInEvents)
      .Field("ComeOutEvents", &Container::ComeOutEvents)
      .Field("Up", &Container::Up)
      .Method("Stain", &Container::Stain)
      .Method("ClearStain", &Container::ClearStain);
}
TT_REGISTER_COMPONENT(Container);

void Container::Awake() {
  MyselfOrder = GetComponent<OrderContrl>();
  NowCount = node()->childCount();
  // With this limit the full test `MaxCount < NowCount + 1` does not hold for any real child
  // count, so nothing is evicted.
  if (IsInfinite) MaxCount = INT_MAX;
  collider2d = GetComponent<Collider2D>();
  particle = SharedSparkleSystem(*world());
}

void Container::StepWithCount() { NowCount = node()->childCount(); }

bool Container::IsAllowType(ObjType t) const {
  for (ObjType allowed : ComeIntypes)
    if (allowed == t) return true;
  return false;
}

void Container::ComeOut() {
  ComeOutEvents.Invoke();
  // The leaving object is still a child here and is counted; Admit counts again before the number
  // is used.
  StepWithCount();
}

bool Container::Announce(OrderContrl* orderContrl) const {
  Log::Debug(orderContrl ? orderContrl->node()->name() : "null", "要进入", node()->name(),
             "这个容器", NowCount);
  if (orderContrl && MyselfOrder) return true;
  Log::Error("出现未知重大问题", node()->name(), " ",
             orderContrl ? orderContrl->node()->name() : "null", " ",
             MyselfOrder ? MyselfOrder->node()->name() : "null");
  return false;
}

void Container::Refuse(OrderContrl* orderContrl) {
  // Set before placement starts again, so that this container is on record as the thing's last
  // parent, which Admit checks to turn it away.
  orderContrl->SetLastParent(node());
  orderContrl->SetVessels(true);
}

void Container::EvictIfFull() {
  // Asks whether one more would be too many: with MaxCount 1, a count of 0 gives 1 < 1 and evicts
  // nothing, while a count of 1 gives 1 < 2 and evicts. Just the last accepted object goes,
  // however many are inside.
  if (MaxCount < NowCount + 1 && ChildOrder) ChildOrder->SetVessels(true);
}

bool Container::FitsWidth(const OrderContrl& orderContrl) const {
  // NaN widths (nothing to measure) never fit, as every comparison with them fails.
  return Lose_sight_of_Width || orderContrl.With() < MyselfOrder->With();
}

void Container::Settle(OrderContrl& o, float restY, bool topOnRest) {
  o.SetParent(node());
  StepWithCount();
  o.SetLastParent(node());
  Log::Debug("已经进入到这里了");
  Bounds b = o.boxCollider() ? o.boxCollider()->bounds() : o.bounds();
  float half = o.Higt() / 2;
  Vec3 at = o.position();
  // The last term corrects for a position that is not the box's centre. With restY 2, a height of
  // 1 and a position 0.2 above the centre, the target y is 2.5 + 0.2 = 2.7, or 1.5 + 0.2 = 1.7
  // when the top rests there.
  float y = (topOnRest ? restY - half : restY + half) + (at.y - b.center.y);
  Vec3 target{at.x, y, node()->position().z};
  Log::Debug("输出一下", target.x, ",", target.y, ",", target.z, "min", at.x, ",", restY);
  o.Falled(target, node(), FallEase);
  ComeInEvents.Invoke();
}

bool Container::Admit(Node* LastParent, OrderContrl* orderContrl, bool placed) {
  if (!Announce(orderContrl)) return false;
  StepWithCount();
  if (!placed || !IsAllowType(orderContrl->_type) || !FitsWidth(*orderContrl) ||
      LastParent == node()) {
    Refuse(orderContrl);
    return false;
  }
  // A move still running from where the thing was (sinking into a basket it was pushed
  // out of, a slide) would go on in this container's space.
  orderContrl->KillDotween();
  return true;
}

void Container::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!Admit(LastParent, orderContrl)) return;
  OrderContrl& o = *orderContrl;
  // The turn is undone before Settle measures the bounds the resting height is worked out from.
  o.node()->SetEulerAngles(Vec3::zero());
  if (MaxCount < NowCount + 1 && ChildOrder) {
    if (ChildOrder->mainRenderer())
      ChildOrder->mainRenderer()->maskInteraction = MaskInteraction::None;
    EvictIfFull();
  }
  // Must follow the eviction, which acts on ChildOrder and would otherwise throw out the newcomer.
  ChildOrder = orderContrl;
  if (o.mainRenderer()) o.mainRenderer()->maskInteraction = maskInteraction;
  Bounds area = collider2d ? collider2d->bounds() : Bounds{};
  Settle(o, Up ? area.max().y : area.min().y, false);
}

void Container::Stain() {
  if (ChildOrder) ChildOrder->Stain();
}

void Container::ClearStain() {
  if (!ChildOrder) return;
  if (Node* stain = ChildOrder->node()->Find(rig::kStain))
    if (auto* r = stain->GetComponent<SpriteRenderer>()) r->color = Color::clear();
}

}  // namespace tt
