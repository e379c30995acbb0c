#pragma once
#include <cstdint>

namespace tt {

/// Whether the system cancelled the touch SDL reports as lifted (its finger id), forgetting
/// it. SDL has no cancel of its own: the browser's form watches the page's touchcancel
/// events and says one line for each; the desktop never sees one.
bool TakeCancelledTouch(int64_t sdlFinger);

}  // namespace tt
