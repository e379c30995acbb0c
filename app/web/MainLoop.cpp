// The browser's frame loop: the page's animation frames call us, so that it can draw, take
// input and run its own script between two frames.
#include "app/MainLoop.h"

#include <emscripten.h>

#include <cstdio>

namespace tt::app {
namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<int()> finish;
};

void Step(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  double start = emscripten_get_now();
  bool more = loop->frame();
  // The page keeps a count of frames and each one's time (milliseconds, the last few
  // thousand), for whoever measures it from outside: the browser test and its figures.
  EM_ASM(
      {
        Module.frames = (Module.frames || 0) + 1;
        const times = (Module.frameTimes = Module.frameTimes || []);
        times.push($0);
        if (times.length > 4000) times.splice(0, 2000);
      },
      emscripten_get_now() - start);
  if (more) return;
  emscripten_cancel_main_loop();
  int code = loop->finish();
  delete loop;
  std::printf("toytown: finished (exit code %d)\n", code);
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
  emscripten_set_main_loop_arg(Step, new Loop{std::move(frame), std::move(finish)}, 0, false);
  return 0;
}

}  // namespace tt::app
