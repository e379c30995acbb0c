// One frame of the street drive on the real town: the driver seated, a finger held on the
// right half, the car lapping the road through its boost strips, bridges, event zones and
// wrap points, every one of them live. Nothing draws (no render back end), so the figure
// is the frame's logic. The target is under 0.5 ms.
#include <benchmark/benchmark.h>

#include "bench/MainTown.h"
#include "engine/input/Input.h"
#include "locations/street/CarByTouch.h"

namespace tt {
namespace {

void BM_DriveTheStreet(benchmark::State& state) {
  bench::MainTown town;
  World& w = town.w;
  Node* car = w.Find("Run/car");
  auto* move = car ? car->GetComponent<MoveCar>() : nullptr;
  if (!move) {
    state.SkipWithError("no street car in Main");
    return;
  }
  move->SetEnabled(true);
  w.Get<Input>().PressMouse({1700, 950});
  town.Steps(120);  // up to full speed
  for (auto _ : state) w.Step(bench::MainTown::kFrame);
  state.counters["car_x"] = car->position().x;
}
BENCHMARK(BM_DriveTheStreet)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tt
