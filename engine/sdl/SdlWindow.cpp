/*
 * Brings SDL up and down and runs a window on it: opening, collecting input and closing. Start has
 * to succeed before Open, Pump is then called repeatedly, and Stop comes after the windows are
 * destroyed, because SDL_Quit ends the video system they stand on. A failed Start or Open puts its
 * reason in whyNot, while StartHeadless logs its own.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "engine/base/Log.h"
#include "engine/sdl/SdlRenderer.h"

namespace tt {

bool SdlVideo::Start(std::string& whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    whyNot = SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to drivers that show nothing.
  std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    whyNot = "only SDL's '" + std::string(driver) + "' video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

bool SdlVideo::StartHeadless() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error("Cannot start SDL: ", SDL_GetError());
    return false;
  }
  return true;
}

void SdlVideo::Stop() { SDL_Quit(); }

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           bool fullscreen, std::string& whyNot) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    whyNot = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* sdl =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl) {
    // In a browser without WebGL, say; the software renderer draws the same town, slower.
    Log::Warning("No accelerated renderer (", SDL_GetError(), "): drawing in software");
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl) {
    whyNot = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // The size asked for is only the starting value: a 1280x720 request opened fullscreen on a
  // 1920x1080 desktop gives 1920x1080, and the translator needs the real size.
  int w = width, h = height;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  return std::unique_ptr<SdlWindow>(
      new SdlWindow(window, std::make_unique<SdlRenderer>(sdl), w, h));
}

SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, int width,
                     int height)
    : window_(window),
      renderer_(std::move(renderer)),
      translator_(width, height),
      width_(width),
      height_(height) {}

SdlWindow::~SdlWindow() {
  SDL_Renderer* sdl = renderer_->sdlRenderer();
  // SdlRenderer borrows the SDL renderer, so it goes first, while its textures can still be freed;
  // the SDL renderer goes before its window.
  renderer_.reset();
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::Pump(std::vector<InputEvent>& out) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    auto event = translator_.Translate(e);
    if (!event) continue;
    // A quit doesn't end the loop: it is passed on like other events, and those queued behind it
    // are still delivered.
    if (event->kind == InputEvent::Kind::Quit) open = false;
    if (event->kind == InputEvent::Kind::Resized) {
      width_ = event->width;
      height_ = event->height;
    }
    out.push_back(*event);
  }
  return open;
}

}  // namespace tt
