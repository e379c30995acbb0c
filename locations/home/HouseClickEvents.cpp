/*
 * Answers taps on two buildings by sliding or switching children of its own node, which are picked
 * by index, so their order in the content matters.
 */
#include "locations/home/HouseClickEvents.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/tween/Tweens.h"

namespace tt {

void HouseClickEvents::Bind(TypeBuilder<HouseClickEvents>& t) {
  t.Method("HenHouse", &HouseClickEvents::HenHouse).Method("Windmill", &HouseClickEvents::Windmill);
}
TT_REGISTER_COMPONENT(HouseClickEvents);

void HouseClickEvents::HenHouse() {
  if (IsClickHenHouse) return;
  if (node()->childCount() < 2) {
    Log::Error("HouseClickEvents ", node()->Path(), ": the hen house needs two doors");
    return;
  }
  // The targets are fixed local positions, so another tap sends the doors where they already are.
  Tweens::LocalMoveX(node()->GetChild(0), -3, 0.6f);
  Tweens::LocalMoveX(node()->GetChild(1), 2.95f, 0.6f);
}

void HouseClickEvents::Windmill() {
  if (node()->childCount() < 3) {
    Log::Error("HouseClickEvents ", node()->Path(), ": the windmill needs three pictures");
    return;
  }
  // The swap goes one way, and repeated taps leave the same picture showing.
  node()->GetChild(1)->SetActive(true);
  node()->GetChild(2)->SetActive(false);
}

}  // namespace tt
