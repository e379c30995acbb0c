#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SdlEvents.h"

struct SDL_Window;

namespace tt {

class SdlRenderer;

/// SDL's video start-up and shut-down, once per program.
class SdlVideo {
 public:
  /// False, with the reason, when there is no display to open windows on.
  static bool Start(std::string& whyNot);
  /// The software renderer path needs no display; starts SDL's event and timer parts only.
  static bool StartHeadless();
  static void Stop();
};

/// A resizable window with a vsync renderer and its event pump.
class SdlWindow {
 public:
  /// Null, with the reason, when the window or its renderer cannot be made.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                         bool fullscreen, std::string& whyNot);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Takes every waiting event; false once the window was asked to close.
  bool Pump(std::vector<InputEvent>& out);

 private:
  SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, int width, int height);
  SDL_Window* window_;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlEventTranslator translator_;
  int width_, height_;
};

}  // namespace tt
