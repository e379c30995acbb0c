// The frames a child sees from the title's start control to the town, drawn by the SDL
// software renderer (headless) and paced as a 60 Hz display paces the program: the tap's
// frame and the one after it (the loading scene comes up), the worst frame while "Main"
// loads behind the bar, and Main's first frame. Every iteration is a new program that
// plays the splash and the title before the tap. The iteration's time is the tap's worse
// frame. Arguments: width, height.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/PacedTown.h"
#include "engine/render/Camera.h"

namespace tt {
namespace {

void BM_StartTapFrames(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && !SDL_getenv("SDL_VIDEODRIVER"))
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  double loading = 0, mainFirst = 0, frames = 0;
  for (auto _ : state) {
    bench::PacedTown t(width, height, SdlRenderer::kDefaultWorkers, "Title");
    t.w.Get<RenderService>().PrepareNow();  // as the program does before its first frame
    t.Frames(330);  // the splash, then the title until the start control shows
    Node* start = t.w.Find("StartGame/StartBtn");
    if (!start) {
      state.SkipWithError("the start control did not show");
      return;
    }
    SceneManager& scenes = t.w.Get<SceneManager>();
    const double lift = t.Tap(Camera::main()->WorldToScreenPoint(start->position()).xy());
    if (scenes.activeSceneName() != "Loading") {
      state.SkipWithError("the start control did not take the tap");
      return;
    }
    state.SetIterationTime(std::max(lift, t.Frame()) / 1000);
    int n = 0;
    for (; scenes.activeSceneName() != "Main" && n < 1200; ++n)
      loading = std::max(loading, t.Frame());
    mainFirst = std::max(mainFirst, t.Frame());
    frames += n;
  }
  state.counters["loading_worst_ms"] = loading;
  state.counters["main_first_ms"] = mainFirst;
  state.counters["loading_frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartTapFrames)
    ->ArgNames({"w", "h"})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
