#pragma once
#include <functional>

namespace tt::app {

/// Calls `frame` once a frame until it answers false, then `finish`, whose answer is the
/// exit code. The desktop loops here and returns that code. The browser must hand each frame
/// back to the page: there this returns 0 at once and the page calls `frame` from then on.
int RunMainLoop(std::function<bool()> frame, std::function<int()> finish);

}  // namespace tt::app
