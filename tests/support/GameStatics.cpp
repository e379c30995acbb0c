/*
 * Clears the core floor's statics directly, then runs the resets other files registered, in the
 * order they were added.
 */
#include "tests/support/GameStatics.h"

#include <limits>
#include <vector>

#include "core/ColliderController.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"

namespace tt::test {

namespace {
// A local static exists as soon as another file's static initialiser asks for it, whatever the
// initialisation order.
std::vector<void (*)()>& FloorResets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

bool AddStaticsReset(void (*reset)()) {
  FloorResets().push_back(reset);
  return true;
}

void ResetGameStatics() {
  ColliderController::AreaList.clear();
  ColliderController::cliffArea.clear();
  OrderContrl::ForgetScreenMaxY();
  ModelDrag::haveClick = false;
  for (auto reset : FloorResets()) reset();
}

}  // namespace tt::test
