// The town's own costs: the title's first frame, "Main" loaded in the background as the
// loading scene does it (to Main's first frame, with the longest frame meanwhile), and
// one frame of play logic on the street and in the busiest place (the farmland, with the
// most nodes) with four fingers dragging. Logic only: no renderer is attached.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/ModelDrag.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/switching/SceneContrl.h"
#include "scenes/switching/SceneToLoad.h"

#ifndef TOYTOWN_CONTENT_DIR
// The fallback applies only when the build sets no content path; being relative, it is looked up
// from the directory the benchmark is started in.
#define TOYTOWN_CONTENT_DIR "content"
#endif

namespace tt {
namespace {

using Clock = std::chrono::steady_clock;
// Seconds of game time per step.
constexpr double kFrame = 1.0 / 60;

// A fresh world with assets, a device and a 1920 x 1080 screen, ready to load scenes. The order of
// the members matters: they are destroyed from last to first, so the world goes while the asset
// database its scene manager points to, and the device, still exist.
struct Town {
  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  World w;
  Town() {
    Log::SetConsole(false);
    assets.MakeCurrent();
    device.MakeCurrent();
    w.MakeCurrent();
    w.Get<Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
  }
};

// The town is built and torn down inside the timed loop, so the figure covers that setup as well
// as the load and the first step.
void BM_TitleFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Town t;
    t.w.Get<SceneManager>().LoadSceneNow("Title");
    t.w.Step(kFrame);
  }
}
BENCHMARK(BM_TitleFirstFrame)->Unit(benchmark::kMillisecond);

/// The title's start control as the program follows it: "Loading" comes up, loads "Main"
/// in the background and lets it replace itself once its bar is full; timed until Main's
/// first frame has run. With argument 0 the frames are stepped as fast as they go (the
/// work); with 1 each frame lasts at least a 60 Hz display's frame, as in the program,
/// so the background parse and the bar keep their real pace (what a child waits).
void BM_MainInTheBackground(benchmark::State& state) {
  const bool paced = state.range(0) != 0;
  const auto displayFrame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
  double longest = 0, frames = 0;
  for (auto _ : state) {
    Town t;
    scenename::SceneName = "Main";
    SceneManager& scenes = t.w.Get<SceneManager>();
    scenes.LoadSceneNow("Loading");
    const auto began = Clock::now();
    int n = 0, mainFrames = 0;
    while (mainFrames < 2) {
      if (Clock::now() - began > std::chrono::seconds(60)) {
        state.SkipWithError("Main did not replace Loading within a minute");
        return;
      }
      auto start = Clock::now();
      t.w.Step(kFrame);
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (paced) std::this_thread::sleep_until(start + displayFrame);
      ++n;
      if (scenes.activeSceneName() == "Main") ++mainFrames;
    }
    frames += n;
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainInTheBackground)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainInTheBackground)
    ->Arg(1)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// One frame of logic with four fingers on four draggable things of the place in view,
/// moving every frame.
void FourFingers(benchmark::State& state, const char* place) {
  Town t;
  t.w.Get<SceneManager>().LoadSceneNow("Main");
  t.w.Step(kFrame);
  SceneContrl* sc = SceneContrl::Find();
  if (std::string(place) != "Run") sc->ToScene(place);
  for (int i = 0; i < 400; ++i) t.w.Step(kFrame);
  Camera* cam = Camera::main();
  std::vector<Vec2> at;
  for (ModelDrag* d : t.w.FindObjectsOfType<ModelDrag>()) {
    if (d->node()->root() != cam->node()->root()) continue;
    Vec2 px = cam->WorldToScreenPoint(d->node()->position() + Vec3{0, 0.3f, 0}).xy();
    if (px.x > 0 && px.x < 1920 && px.y > 0 && px.y < 1080) at.push_back(px);
    if (at.size() == 4) break;
  }
  if (at.empty()) at = {{300, 300}, {700, 300}, {1100, 300}, {1500, 300}};
  while (at.size() < 4) at.push_back(at.back() + Vec2{40, 0});
  Input& input = t.w.Get<Input>();
  for (int f = 0; f < 4; ++f) input.PressFinger(f + 1, at[f]);
  t.w.Step(kFrame);
  int frame = 0;
  for (auto _ : state) {
    float dx = (frame++ % 40 < 20) ? 4.0f : -4.0f;
    for (int f = 0; f < 4; ++f) {
      at[f].x += dx;
      input.MoveFinger(f + 1, at[f]);
    }
    t.w.Step(kFrame);
  }
  state.counters["fingers_on_things"] = static_cast<double>(at.size());
}
void BM_StreetFrame(benchmark::State& s) { FourFingers(s, "Run"); }
void BM_BusiestPlaceFrame(benchmark::State& s) { FourFingers(s, "Farmland"); }
BENCHMARK(BM_StreetFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestPlaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
