// The environment floor's part of the reset between tests, linked into programs on that floor.
#include "environment/BGContrl.h"
#include "tests/support/GameStatics.h"

namespace tt::test {
namespace {
const bool kBackground = AddStaticsReset([] { BGContrl::SM_Count = 0; });
}  // namespace
}  // namespace tt::test
