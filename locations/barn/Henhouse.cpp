/*
 * Lets a dropped bird into the nest if its name, type and previous parent pass, and turns anything
 * else away through SetVessels.
 */
#include "locations/barn/Henhouse.h"

#include "core/OrderContrl.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void Henhouse::Bind(TypeBuilder<Henhouse>& t) { t.Inherit<Nest>(); }
TT_REGISTER_COMPONENT(Henhouse);

namespace {
bool IsBird(const std::string& name) {
  return name.find("muji") != std::string::npos || name.find("gongji") != std::string::npos;
}
}  // namespace

void Henhouse::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!Announce(orderContrl)) return;
  StepWithCount();
  OrderContrl& bird = *orderContrl;
  bird.SetLastParent(node());
  if (!IsBird(bird.node()->name()) || LastParent == node() || !IsAllowType(bird._type)) {
    bird.SetVessels(true);
    return;
  }
  bird.SetParent(node());
  StepWithCount();
  // ChildOrder still names the earlier bird here; it has to be sent out before the next line puts
  // the newcomer in its place.
  if (NowCount > MaxCount && ChildOrder) ChildOrder->SetVessels(true);
  ChildOrder = orderContrl;
  bird.SnapTo(node()->position(), 0.1f);
}

}  // namespace tt
