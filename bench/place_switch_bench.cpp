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
#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/UiService.h"
#include "scenes/switching/SceneContrl.h"
#include "tests/support/GameStatics.h"

namespace tt {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

struct PacedTown {
  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  World w;
  std::unique_ptr<SdlRenderer> backend;
  int width, height;

  PacedTown(int width, int height, int workers)
      : backend(SdlRenderer::CreateOffscreen(width, height, workers)),
        width(width),
        height(height) {
    Log::SetConsole(false);
    test::ResetGameStatics();
    assets.MakeCurrent();
    device.MakeCurrent();
    device.SetScreenSize(width, height);
    w.MakeCurrent();
    w.Get<Screen>().SetSize(width, height);
    w.Get<SceneManager>().SetAssets(&assets);
    w.Get<UiService>();
    RenderService& render = w.Get<RenderService>();
    render.SetBackend(backend.get());
    render.SetCameraSource(CollectCameraViewsAndOverlay);
    w.Get<SceneManager>().LoadSceneNow("Main");
  }
  ~PacedTown() {
    w.Get<RenderService>().SetBackend(nullptr);
    test::ResetGameStatics();
  }

  /// One frame in milliseconds of work, then the rest of a display frame waited out.
  double Frame() {
    const auto start = Clock::now();
    w.Step(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame)));
    return ms;
  }
  /// The longest of `n` frames.
  double Frames(int n) {
    double worst = 0;
    for (int i = 0; i < n; ++i) worst = std::max(worst, Frame());
    return worst;
  }
  /// A tap at a screen point (y up); the frame it lifts in, in milliseconds.
  double Tap(Vec2 at) {
    Input& input = w.Get<Input>();
    input.PressMouse(at);
    Frame();
    input.ReleaseMouse(at);
    return Frame();
  }
  bool Covered() const {
    SceneContrl* sc = SceneContrl::Find();
    return sc && sc->LoadingPanel && sc->LoadingPanel->activeSelf();
  }
};

void BM_PlaceSwitchFrames(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int workers = static_cast<int>(state.range(2));
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && !SDL_getenv("SDL_VIDEODRIVER"))
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  double cover = 0, uncover = 0, back = 0, backCover = 0, street = 0, cacheMb = 0;
  for (auto _ : state) {
    PacedTown t(width, height, workers);
    t.Frames(120);  // two seconds on the street before the child reaches a door
    const Vec2 door = Camera::main()->WorldToScreenPoint({-7.5f, -1.5f, 0}).xy();
    const double tap = t.Tap(door);
    if (!t.Covered()) {
      state.SkipWithError("the home's door did not take the tap");
      return;
    }
    state.SetIterationTime(tap / 1000);
    cover = std::max(cover, t.Frames(290));
    uncover = std::max(uncover, t.Frames(60));
    // The back control, at the top left.
    back = std::max(back, t.Tap({width * 80.0f / 1280, height * 640.0f / 720}));
    if (!t.Covered()) {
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
