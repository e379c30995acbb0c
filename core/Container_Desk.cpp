/*
 * Keeps an accepted thing at the x and y where it was dropped, without the fall that Container
 * gives, and sets its depth from its height.
 */
#include "core/Container_Desk.h"

#include "core/OrderContrl.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void Container_Desk::Bind(TypeBuilder<Container_Desk>& t) { t.Inherit<Container>(); }
TT_REGISTER_COMPONENT(Container_Desk);

void Container_Desk::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  // The object must stand over the desk top, by its bottom-right or bottom-left corner.
  auto over = [&] {
    if (!orderContrl || !MyselfOrder) return false;  // Admit reports the missing party
    Bounds desk = MyselfOrder->bounds();
    Bounds own =
        orderContrl->boxCollider() ? orderContrl->boxCollider()->bounds() : orderContrl->bounds();
    Vec2 rightBottom = OrderContrl::GetBoundsRightBottomPoint(own);
    return desk.Contains({rightBottom.x, rightBottom.y, node()->position().z}) ||
           desk.Contains({own.min().x, own.min().y, desk.center.z});
  };
  // `over` runs before Admit has checked for missing parties, hence its own null test.
  if (!Admit(LastParent, orderContrl, over())) return;
  OrderContrl& o = *orderContrl;
  // Evicts while ChildOrder still names the previous thing.
  EvictIfFull();
  ChildOrder = orderContrl;
  o.SetParent(node());
  o.SetLastParent(node());
  StepWithCount();
  Vec3 at = o.position();
  // Lower things get a smaller z: a bottom edge at 2 gives -0.9, one at -2 gives -1.1.
  o.SetPosition({at.x, at.y, o.bounds().min().y / 20 - 1});
  ComeInEvents.Invoke();
}

}  // namespace tt
