// The frames a child sees around a place switch, drawn by the SDL software renderer
// (headless) and paced as a 60 Hz display paces the program: the frame of the tap on the
// home's door (the loading panel comes up over the place), the worst frame under the
// panel, the frames that uncover the home, and the same on the way back to the street.
// Pictures are made as the program makes them (on the draw, ahead under the panel, on a
// worker or in per-frame slices): every iteration is a new program with an empty cache.
// The iteration's time is the door tap's frame. Arguments: width, height, workers.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/PacedTown.h"
#include "engine/render/Camera.h"
#include "scenes/switching/SceneContrl.h"

namespace tt {
namespace {

bool Covered() {
  SceneContrl* sc = SceneContrl::Find();
  return sc && sc->LoadingPanel && sc->LoadingPanel->activeSelf();
}

void BM_PlaceSwitchFrames(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int workers = static_cast<int>(state.range(2));
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && !SDL_getenv("SDL_VIDEODRIVER"))
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  double cover = 0, uncover = 0, back = 0, backCover = 0, street = 0, cacheMb = 0;
  for (auto _ : state) {
    bench::PacedTown t(width, height, workers, "Main");
    t.Frames(120);  // two seconds on the street before the child reaches a door
    const Vec2 door = Camera::main()->WorldToScreenPoint({-7.5f, -1.5f, 0}).xy();
    const double tap = t.Tap(door);
    if (!Covered()) {
      state.SkipWithError("the home's door did not take the tap");
      return;
    }
    state.SetIterationTime(tap / 1000);
    cover = std::max(cover, t.Frames(290));
    uncover = std::max(uncover, t.Frames(60));
    // The back control, at the top left.
    back = std::max(back, t.Tap({width * 80.0f / 1280, height * 640.0f / 720}));
    if (!Covered()) {
      state.SkipWithError("the back control did not take the tap");
      return;
    }
    backCover = std::max(backCover, t.Frames(290));
    street = std::max(street, t.Frames(60));
    cacheMb = std::max(cacheMb, t.backend->cachedBytes() / 1048576.0);
  }
  state.counters["cover_worst_ms"] = cover;
  state.counters["uncover_worst_ms"] = uncover;
  state.counters["back_tap_ms"] = back;
  state.counters["back_cover_worst_ms"] = backCover;
  state.counters["street_again_worst_ms"] = street;
  state.counters["cache_MiB"] = cacheMb;
}
BENCHMARK(BM_PlaceSwitchFrames)
    ->ArgNames({"w", "h", "workers"})
    ->Args({1280, 720, SdlRenderer::kDefaultWorkers})
    ->Args({1920, 1080, SdlRenderer::kDefaultWorkers})
    ->Args({1920, 1080, 0})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
