#pragma once
#include "engine/base/Vec2.h"

namespace tt {

/// Keys that drive the input axes.
enum class Key { LeftArrow, RightArrow, UpArrow, DownArrow };

/// One input happening as a window back end reports it, before Input turns it into the
/// frame's touches. Positions are screen pixels with (0, 0) at the bottom left. The mouse
/// is finger 0; touch fingers get ids from 1 up while they are down.
struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,  ///< the system took the touch away (a browser's touchcancel)
    MouseDown,
    MouseMove,
    MouseUp,
    KeyDown,
    KeyUp,
    Resized,
    Quit,
  };
  Kind kind = Kind::Quit;
  int finger = 0;
  Vec2 position;
  Key key = Key::LeftArrow;
  int width = 0, height = 0;  ///< Resized
};

}  // namespace tt
