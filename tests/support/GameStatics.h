#pragma once

namespace tt::test {

/// Puts the game's static state back as a fresh program has it: the vessel and cliff
/// registries, the cached screen top, the drag-in-progress flag, the luminance in view and
/// the day/night flip count, the launch not yet counted. A fixture that builds a town calls it as
/// it starts and as it ends, so no test sees what an earlier one registered.
void ResetGameStatics();

}  // namespace tt::test
