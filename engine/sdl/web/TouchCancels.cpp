// The browser cancels a touch when it takes the finger for itself (a system gesture, an
// alert): its touchcancel reaches the page before SDL's own handler turns it into a lift.
#include "engine/sdl/TouchCancels.h"

#include <emscripten.h>

namespace tt {
namespace {

// clang-format off
EM_JS(void, tt_watch_touch_cancels, (), {
  Module.cancelledTouches = new Set();
  window.addEventListener("touchcancel", (event) => {
    for (const touch of event.changedTouches) Module.cancelledTouches.add(touch.identifier);
    console.warn("The browser cancelled a touch: what it held is let go where it is");
  }, {capture: true, passive: true});
});

EM_JS(int, tt_take_cancelled_touch, (double identifier), {
  return Module.cancelledTouches.delete(identifier) ? 1 : 0;
});
// clang-format on

const bool g_watching = (tt_watch_touch_cancels(), true);

}  // namespace

bool TakeCancelledTouch(int64_t sdlFinger) {
  return g_watching && tt_take_cancelled_touch(static_cast<double>(sdlFinger));
}

}  // namespace tt
