#pragma once

namespace tt::test {

/// Puts the game's static state back as a fresh program has it: the vessel and cliff
/// registries, the cached screen top, the drag-in-progress flag, and whatever the floors
/// above core that a test program links add (the luminance in view, the day/night flip
/// count, the counted launch). A fixture that builds a town calls it as it starts and as it
/// ends, so no test sees what an earlier one registered.
void ResetGameStatics();

/// Adds one floor's part of the reset; returns true, for the static initialiser beside it.
bool AddStaticsReset(void (*reset)());

}  // namespace tt::test
