/*
 * Answers that no touch was cancelled, so every lift stands.
 */
#include "engine/sdl/TouchCancels.h"

namespace tt {

bool TakeCancelledTouch(int64_t) { return false; }

}  // namespace tt
