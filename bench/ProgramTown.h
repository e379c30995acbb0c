#pragma once
#include <chrono>

#include "bench/MainTown.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiService.h"

namespace tt::bench {

/// The town with the services the program runs beside it: the UI's layout and pointer
/// events, and a renderer drawing into nothing, so every frame collects and orders its
/// draws as a window's would. `renderUs` is the last frame's render phase, so a figure of
/// the logic alone is the frame less it.
struct ProgramTown : MainTown {
  using Clock = std::chrono::steady_clock;

  NullRenderBackend screen{1920, 1080};
  double renderUs = 0;

  ProgramTown() {
    w.Get<UiService>();
    w.Get<EventSystem>();
    // Hooks of a phase run in the order they were added: these two bracket the renderer's.
    w.AddHook(Phase::Render, [this] { renderStart_ = Clock::now(); });
    w.Get<RenderService>().SetBackend(&screen);
    w.AddHook(Phase::Render, [this] {
      renderUs = std::chrono::duration<double, std::micro>(Clock::now() - renderStart_).count();
    });
  }
  ~ProgramTown() { w.Get<RenderService>().SetBackend(nullptr); }

  /// One frame; returns its whole time in microseconds.
  double TimedStep() {
    auto start = Clock::now();
    w.Step(kFrame);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  }

 private:
  Clock::time_point renderStart_;
};

}  // namespace tt::bench
