#pragma once
// A program drawn by the SDL software renderer (headless) and paced as a 60 Hz display
// paces it, for benchmarks of the frames a child sees: every one is a new program with an
// empty picture cache.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/RenderService.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/UiService.h"
#include "tests/support/GameStatics.h"

namespace tt::bench {

struct PacedTown {
  using Clock = std::chrono::steady_clock;
  static constexpr double kFrame = 1.0 / 60;

  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  World w;
  std::unique_ptr<SdlRenderer> backend;
  int width, height;

  /// The engine scene `scene` loaded on a width x height screen.
  PacedTown(int width, int height, int workers, const std::string& scene)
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
    w.Get<SceneManager>().LoadSceneNow(scene);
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
};

}  // namespace tt::bench
