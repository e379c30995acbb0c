// The logic of a play-ground frame under seeded random play with up to five fingers (the
// mouse and four touches pressing, moving and lifting anywhere, things carried, dropped
// and handed over). Nothing draws, so each figure is the frame's logic; the counters are
// the percentiles of the frames' times in microseconds. The budget is 500 for the 99th.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "app/ScriptPlayer.h"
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
constexpr int kFingers = 5;
constexpr float kWidth = 1920, kHeight = 1080;

/// Each frame each finger may press (when up), move or lift (when down), so one to five
/// are down at once and several lift in the same frame.
std::vector<app::ScriptStep> FiveFingerScript(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), roll(0, 1);
  std::vector<app::ScriptStep> steps;
  bool down[kFingers] = {};
  for (int frame = 2; frame < kFrames; ++frame)
    for (int f = 0; f < kFingers; ++f) {
      float r = roll(rng);
      app::ScriptStep s;
      s.frame = frame;
      s.finger = f;
      s.point = {x(rng), y(rng)};
      if (!down[f] && r < 0.04f) {
        s.kind = app::ScriptStep::Kind::Down;
        down[f] = true;
      } else if (down[f] && r < 0.03f) {
        s.kind = app::ScriptStep::Kind::Up;
        down[f] = false;
      } else if (down[f] && r < 0.6f) {
        s.kind = app::ScriptStep::Kind::Move;
      } else {
        continue;
      }
      steps.push_back(s);
    }
  return steps;
}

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
    w.Get<Screen>().SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    w.Get<SceneManager>().SetAssets(&assets);
    if (!w.Get<SceneManager>().LoadSceneNow("Playground")) {
      state.SkipWithError("no Playground scene");
      return;
    }
    app::ScriptPlayer player(w, FiveFingerScript(static_cast<unsigned>(state.range(0))));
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
  std::sort(times.begin(), times.end());
  auto at = [&](double q) { return times[static_cast<size_t>(q * (times.size() - 1))]; };
  state.counters["p50_us"] = at(0.5);
  state.counters["p90_us"] = at(0.9);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = times.back();
  state.counters["things_moved"] = moved;
}
BENCHMARK(BM_PlaygroundFrameUnderFiveFingers)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
