/*
 * Blocks the caller, running frames back to back until one declines.
 */
#include "app/MainLoop.h"

namespace tt::app {

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
  while (frame()) {
  }
  return finish();
}

}  // namespace tt::app
