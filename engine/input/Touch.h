#pragma once
#include "engine/base/Vec2.h"

namespace tt {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger on the screen during one frame. Positions are pixels, (0, 0) at the
/// bottom left.
struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Canceled;
  Vec2 position;
  Vec2 deltaPosition;  ///< movement since the previous frame; zero in the Began frame
};

}  // namespace tt
