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
  if (loop->frame()) return;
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
