/*
 * Translates one SDL event at a time into at most one engine input event, giving nullopt for those
 * it drops. Mouse and touch positions come out with y growing upwards, worked out from the stored
 * window size, so a size change has to pass through here before later positions fit the new
 * window. A map from SDL finger to small id holds an entry from finger down to finger up, which
 * ties the events of one touch together.
 */
#include "engine/sdl/SdlEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/sdl/TouchCancels.h"

namespace tt {

// A zero or negative side leaves both stored sides as they were.
void SdlEventTranslator::SetWindowSize(int width, int height) {
  if (width > 0 && height > 0) {
    width_ = width;
    height_ = height;
  }
}

int SdlEventTranslator::FingerId(int64_t sdlFinger, bool allocate) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // The smallest id not held by another finger, so ids stay small like a phone's.
  int id = 1;
  // With ids 1 and 3 held, 1 is taken and 2 is free, so the new finger gets 2.
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; }))
    ++id;
  fingers_[sdlFinger] = id;
  return id;
}

std::optional<InputEvent> SdlEventTranslator::Translate(const SDL_Event& e) {
  InputEvent out;
  auto mouseAt = [&](int x, int y) {
    // SDL counts y down from the top: in a window 720 high, 100 becomes 620.
    return Vec2{static_cast<float>(x), static_cast<float>(height_ - y)};
  };
  switch (e.type) {
    case SDL_QUIT:
      return out;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return out;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(e.window.data1, e.window.data2);
        out.kind = InputEvent::Kind::Resized;
        // The stored size, not the event's, which differ when SetWindowSize turned the new one
        // down.
        out.width = width_;
        out.height = height_;
        return out;
      }
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      out.kind =
          e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
      out.position = mouseAt(e.button.x, e.button.y);
      return out;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.kind = InputEvent::Kind::MouseMove;
      out.position = mouseAt(e.motion.x, e.motion.y);
      return out;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return std::nullopt;  // a finger that landed before we looked
      // The id was read first, so this last event still carries it, while the next finger down may
      // reuse it.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      out.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::FingerDown
                 : e.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                          : InputEvent::Kind::FingerMove;
      // SDL reports a touch the system took away as lifted.
      if (e.type == SDL_FINGERUP && TakeCancelledTouch(e.tfinger.fingerId))
        out.kind = InputEvent::Kind::FingerCancel;
      out.finger = id;
      // SDL gives touches as fractions of the window: y 0.25 at height 720 becomes 540.
      out.position = {e.tfinger.x * width_, (1 - e.tfinger.y) * height_};
      return out;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key thus yields a single KeyDown until its release.
      if (e.key.repeat) return std::nullopt;
      switch (e.key.keysym.sym) {
        case SDLK_LEFT:
          out.key = Key::LeftArrow;
          break;
        case SDLK_RIGHT:
          out.key = Key::RightArrow;
          break;
        case SDLK_UP:
          out.key = Key::UpArrow;
          break;
        case SDLK_DOWN:
          out.key = Key::DownArrow;
          break;
        default:
          return std::nullopt;
      }
      out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      return out;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace tt
