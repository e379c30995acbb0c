#pragma once

namespace tt {

/// Game time, advanced only by World::Step; nothing reads a wall clock.
struct Time {
  double time = 0;              ///< seconds since the world started, at this frame
  float deltaTime = 0;          ///< this frame's step (the fixed step inside fixed updates)
  float unscaledDeltaTime = 0;  ///< this frame's step, never the fixed one
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;  ///< time of the last fixed step
  int frameCount = 0;    ///< frames stepped so far, counting the current one
  bool inFixedStep = false;
};

}  // namespace tt
