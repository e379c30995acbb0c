#include "core/Container_Desk.h"

#include "core/OrderContrl.h"
#include "engine/physics/BoxCollider.h"

namespace tt {

void Container_Desk::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!Announce(orderContrl)) return;
  StepWithCount();
  OrderContrl& o = *orderContrl;
  Bounds desk = MyselfOrder->bounds();
  Bounds own = o.box ? o.box->bounds() : o.bounds();
  Vec2 rightBottom = OrderContrl::GetBoundsRightBottomPoint(own);
  bool over = desk.Contains({rightBottom.x, rightBottom.y, node()->position().z}) ||
              desk.Contains({own.min().x, own.min().y, desk.center.z});
  if (!over || !IsAllowType(o._type) || !FitsWidth(o) || LastParent == node()) {
    Refuse(orderContrl);
    return;
  }
  EvictIfFull();
  ChildOrder = orderContrl;
  o.SetParent(node());
  o.SetLastParent(node());
  StepWithCount();
  Vec3 at = o.position();
  o.SetPosition({at.x, at.y, o.bounds().min().y / 20 - 1});
  ComeInEvents.Invoke();
}

}  // namespace tt
