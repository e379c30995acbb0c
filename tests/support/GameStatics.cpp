#include "tests/support/GameStatics.h"

#include <limits>

#include "core/ColliderController.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "environment/BGContrl.h"
#include "scenes/SceneContrl.h"
#include "scenes/ToScene.h"

namespace tt::test {

void ResetGameStatics() {
  ColliderController::AreaList.clear();
  ColliderController::cliffArea.clear();
  OrderContrl::_ScreenMaxY = -std::numeric_limits<float>::infinity();
  ModelDrag::haveClick = false;
  SceneContrl::NowLuminance = 1;
  BGContrl::SM_Count = 0;
  ToScene::launchCounted = false;
}

}  // namespace tt::test
