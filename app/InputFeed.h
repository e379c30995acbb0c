#pragma once
#include "engine/input/InputEvent.h"

namespace tt {
class World;
}

namespace tt::app {

/// Hands one window event to the world: pointers and arrow keys to Input, a new window
/// size to Screen.
void FeedInput(World& world, const InputEvent& e);

}  // namespace tt::app
