#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace tt {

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
