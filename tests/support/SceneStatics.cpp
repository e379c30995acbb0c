// The scenes floor's part of the reset between tests, linked into programs on that floor.
#include "scenes/switching/SceneContrl.h"
#include "scenes/switching/ToScene.h"
#include "tests/support/GameStatics.h"

namespace tt::test {
namespace {
const bool kScenes = AddStaticsReset([] {
  SceneContrl::NowLuminance = 1;
  ToScene::launchCounted = false;
});
}  // namespace
}  // namespace tt::test
