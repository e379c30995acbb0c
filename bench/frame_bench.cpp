// Cost of one frame: World::Step over many idle components, and over many running
// tweens. The counters give the time per component and per tween in one frame.
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {
namespace {

constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 60.0;

struct Idle : Component {};

void PerItem(benchmark::State& state, const char* name) {
  state.counters[name] = benchmark::Counter(
      kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StepIdleComponents(benchmark::State& state) {
  World w;
  for (int i = 0; i < kCount; ++i) w.CreateNode("n")->AddComponent<Idle>();
  w.Step(kFrame);  // runs the Starts
  for (auto _ : state) w.Step(kFrame);
  PerItem(state, "per_component");
}
BENCHMARK(BM_StepIdleComponents)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_StepRunningTweens(benchmark::State& state) {
  World w;
  for (int i = 0; i < kCount; ++i) {
    Node* n = w.CreateNode("n");
    n->SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    Tweens::Move(n, {0, 0, 1}, 1).SetLoops(-1, LoopType::Yoyo);
  }
  w.Step(kFrame);  // reads the start values
  for (auto _ : state) w.Step(kFrame);
  PerItem(state, "per_tween");
}
BENCHMARK(BM_StepRunningTweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tt
