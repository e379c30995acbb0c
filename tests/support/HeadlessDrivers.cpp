#include <cstdlib>

namespace {

// Every test program runs without a display or a sound card, however it is started (CTest,
// by hand, under a debugger); a driver chosen by the caller stays.
const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
