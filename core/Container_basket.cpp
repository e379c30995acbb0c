/*
 * Takes an admitted object into a masked container: a full basket first unmasks and evicts its
 * occupant, then the newcomer becomes ChildOrder and is settled at the collider's top edge.
 */
#include "core/Container_basket.h"

#include "core/OrderContrl.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

void Container_basket::Bind(TypeBuilder<Container_basket>& t) { t.Inherit<Container>(); }
TT_REGISTER_COMPONENT(Container_basket);

void Container_basket::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!Admit(LastParent, orderContrl)) return;
  OrderContrl& o = *orderContrl;
  if (MaxCount < NowCount + 1 && ChildOrder) {
    // Must run while ChildOrder is still the old occupant, which would otherwise stay masked
    // outside the basket.
    if (ChildOrder->mainRenderer())
      ChildOrder->mainRenderer()->maskInteraction = MaskInteraction::None;
    EvictIfFull();
  }
  ChildOrder = orderContrl;
  if (o.mainRenderer()) o.mainRenderer()->maskInteraction = MaskInteraction::VisibleInsideMask;
  Bounds area = collider2d ? collider2d->bounds() : Bounds{};
  Settle(o, area.max().y, true);
}

}  // namespace tt
