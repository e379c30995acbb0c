// The scenes floor's part of the reset between tests, linked into programs on that floor.
#include "scenes/switching/EngineSceneOps.h"
#include "scenes/switching/SceneContrl.h"
#include "tests/support/GameStatics.h"

namespace tt::test {
namespace {
const bool kScenes = AddStaticsReset([] {
  SceneContrl::NowLuminance = 1;
  ToScene::launchCounted = false;
});
}  // namespace
}  // namespace tt::test
