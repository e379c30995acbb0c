// One frame of the home on the real town: the bee swarm out, the tap running into the
// pool, the hobby horse rocking, the pictures switching and the home's ambient pieces
// live. Nothing draws (no render back end), so the figure is the frame's logic. The
// target is under 0.5 ms.
#include <benchmark/benchmark.h>

#include "bench/MainTown.h"
#include "environment/ambient/Bees.h"
#include "locations/home/Clock.h"
#include "locations/home/HomeOtherEvents.h"

namespace tt {
namespace {

void BM_HomeFrame(benchmark::State& state) {
  bench::MainTown town;
  World& w = town.w;
  if (!town.Visit("Home")) {
    state.SkipWithError("no scene switcher in Main");
    return;
  }
  Node* toysNode = w.Find("Home/rooms/toys");
  Node* clockNode = w.Find("Home/rooms/beeclock");
  auto* toys = toysNode ? toysNode->GetComponent<HomeOtherEvents>() : nullptr;
  auto* clock = clockNode ? clockNode->GetComponent<Clock>() : nullptr;
  if (!toys || !clock) {
    state.SkipWithError("no home toys in Main");
    return;
  }
  toys->FaucetClick();
  toys->HobbyhorseRotation();
  clock->OnClick();
  town.Seconds(5);  // the whole swarm out
  for (auto _ : state) w.Step(bench::MainTown::kFrame);
  state.counters["bees"] = static_cast<double>(w.FindObjectsOfType<Bees>().size());
}
BENCHMARK(BM_HomeFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tt
