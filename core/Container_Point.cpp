/*
 * Receives an object through ComeIn, which either refuses it or makes room, reparents it here,
 * records it in ChildOrder and tweens it to its resting point. Start sends objects that already
 * sit under the node down the same path, so they meet the same checks. CloseBox, CloseEyes and
 * OpenEyes work on ChildOrder afterwards and do nothing while it is empty.
 */
#include "core/Container_Point.h"

#include "core/Figure.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Container_Point::Bind(TypeBuilder<Container_Point>& t) {
  t.Inherit<Container>()
      .Field("Name", &Container_Point::Name)
      .Field("UseCenterPoint", &Container_Point::UseCenterPoint)
      .Field("UseRotation", &Container_Point::UseRotation)
      .Method("CloseBox", &Container_Point::CloseBox)
      .Method("CloseEyes", &Container_Point::CloseEyes)
      .Method("OpenEyes", &Container_Point::OpenEyes);
}
TT_REGISTER_COMPONENT(Container_Point);

void Container_Point::Start() {
  // Gathered before any ComeIn call, because ComeIn reparents nodes and would change the child
  // list during the walk.
  std::vector<Ref<OrderContrl>> seated;
  for (auto& child : node()->children())
    if (auto* o = child->GetComponent<OrderContrl>()) seated.emplace_back(o);
  for (auto& o : seated)
    if (o) ComeIn(o->lastParent(), o.get());
}

void Container_Point::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!orderContrl) {
    Log::Error("出现未知重大问题", node()->name());
    return;
  }
  OrderContrl& o = *orderContrl;
  Log::Debug(o.node()->name(), "进来了");
  StepWithCount();
  // A substring test: with Name "cup", a node called "redcup2" fits.
  bool nameFits = Name.empty() || o.node()->name().find(Name) != std::string::npos;
  if (!nameFits || LastParent == node() || !IsAllowType(o._type)) {
    Log::Debug("被这个容器丢出去了！");
    Refuse(orderContrl);
    return;
  }
  o.KillDotween();  // the snap below must be the only move left on it
  // With MaxCount 1 and NowCount 1, 1 < 2 holds and the occupant goes out. This must happen before
  // ChildOrder is overwritten, or the old occupant could no longer be reached.
  if (MaxCount < NowCount + 1 && ChildOrder) {
    ChildOrder->SetParent(node()->root());
    ChildOrder->SetVessels(true);
  }
  o.SetParent(node());
  StepWithCount();
  o.SetLastParent(node());
  ChildOrder = orderContrl;
  Vec3 target;
  if (UseCenterPoint) {
    target = node()->position();
  } else {
    Bounds area = collider2d ? collider2d->bounds() : Bounds{};
    // Lifts the centre by half the height so the object stands on the collider's lower edge:
    // bottom 2 and height 3 give y 3.5.
    target = {area.center.x, area.min().y + o.Higt() / 2, 0};
  }
  if (UseRotation) Tweens::Rotate(o.node(), node()->eulerAngles(), 0.2f);
  o.SnapTo(target, 0.1f);
  ComeInEvents.Invoke();
}

void Container_Point::CloseBox() {
  if (ChildOrder && ChildOrder->boxCollider()) ChildOrder->boxCollider()->SetEnabled(false);
}

void Container_Point::CloseEyes() {
  if (ChildOrder && ChildOrder->figure()) ChildOrder->figure()->Sleep();
}

void Container_Point::OpenEyes() {
  if (ChildOrder && ChildOrder->figure()) ChildOrder->figure()->_Awake();
}

}  // namespace tt
