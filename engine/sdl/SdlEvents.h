#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/base/Vec2.h"

union SDL_Event;

namespace tt {

enum class ArrowKey { Left, Right, Up, Down };

/// One input happening in engine terms. Positions are screen pixels with (0, 0) at the
/// bottom left. The mouse is finger 0; touch fingers get ids from 1 up while they are
/// down.
struct InputEvent {
  enum class Kind {
    FingerDown, FingerMove, FingerUp,
    MouseDown, MouseMove, MouseUp,
    KeyDown, KeyUp,
    Resized, Quit,
  };
  Kind kind = Kind::Quit;
  int finger = 0;
  Vec2 position;
  ArrowKey key = ArrowKey::Left;
  int width = 0, height = 0;  ///< Resized
};

/// Turns SDL events into input events for a window of the given size. SDL's copies, the
/// mouse events it makes from touches and the touch events it makes from the mouse, are
/// dropped so that one finger never counts twice.
class SdlEventTranslator {
 public:
  SdlEventTranslator(int width, int height) : width_(width), height_(height) {}
  void SetWindowSize(int width, int height);
  std::optional<InputEvent> Translate(const SDL_Event& e);

 private:
  int FingerId(int64_t sdlFinger, bool allocate);
  int width_, height_;
  std::map<int64_t, int> fingers_;
};

}  // namespace tt
