// Frames under seeded random play with up to five fingers (the mouse and four touches
// pressing, moving and lifting anywhere, things carried, dropped and handed over); the
// counters are the percentiles of the frames' times in microseconds.
//
// The play ground: the core's test place, nothing drawing, no UI. The budget is 500 for
// the 99th.
//
// The farmland of the real town as the program runs it, UI services and a renderer into
// nothing: the plain counters are the logic (the frame less its render phase), the
// "frame_" ones the whole frame. The aim is 250 for the logic's 99th.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/ScriptPlayer.h"
#include "bench/FiveFingers.h"
#include "bench/ProgramTown.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 3600;

void BM_PlaygroundFrameUnderFiveFingers(benchmark::State& state) {
  Log::SetConsole(false);
  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  std::vector<double> times;
  int moved = 0;
  for (auto _ : state) {
    World w;
    assets.MakeCurrent();
    device.MakeCurrent();
    w.MakeCurrent();
    w.Get<Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
    if (!w.Get<SceneManager>().LoadSceneNow("Playground")) {
      state.SkipWithError("no Playground scene");
      return;
    }
    app::ScriptPlayer player(
        w, bench::FiveFingerScript(static_cast<unsigned>(state.range(0)), kFrames));
    std::vector<std::pair<OrderContrl*, Vec3>> start;
    for (OrderContrl* o : w.FindObjectsOfType<OrderContrl>())
      start.emplace_back(o, o->node()->position());
    times.clear();
    for (int frame = 0; frame < kFrames + 120; ++frame) {
      player.BeforeFrame(frame);
      auto start = std::chrono::steady_clock::now();
      w.Step(kFrame);
      times.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
    // The play is real: things were carried and put down elsewhere.
    moved = static_cast<int>(std::count_if(start.begin(), start.end(), [](const auto& s) {
      return s.first->node()->position() != s.second;
    }));
  }
  bench::ReportPercentiles(state, times);
  state.counters["things_moved"] = moved;
}
BENCHMARK(BM_PlaygroundFrameUnderFiveFingers)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_FarmlandUnderFiveFingers(benchmark::State& state) {
  std::vector<double> logic, frames;
  int moved = 0;
  for (auto _ : state) {
    bench::ProgramTown town;
    if (!town.Visit("Farmland")) {
      state.SkipWithError("no scene switcher in Main");
      return;
    }
    app::ScriptPlayer player(
        town.w, bench::FiveFingerScript(static_cast<unsigned>(state.range(0)), kFrames));
    std::vector<std::pair<Ref<Node>, Vec3>> start;
    for (OrderContrl* o : town.w.FindObjectsOfType<OrderContrl>())
      if (o->node()->root()->name() == "Farmland")
        start.emplace_back(o->node(), o->node()->position());
    logic.clear();
    frames.clear();
    for (int frame = 0; frame < kFrames + 120; ++frame) {
      player.BeforeFrame(frame);
      double us = town.TimedStep();
      frames.push_back(us);
      logic.push_back(us - town.renderUs);
    }
    moved = static_cast<int>(std::count_if(start.begin(), start.end(), [](const auto& s) {
      return s.first && s.first->position() != s.second;
    }));
  }
  bench::ReportPercentiles(state, logic);
  bench::ReportPercentiles(state, frames, "frame_");
  state.counters["things_moved"] = moved;
}
BENCHMARK(BM_FarmlandUnderFiveFingers)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
