// Entering a place that holds many things: its door's switch and the first frame, in which
// every thing of the place wakes. Each thing is the playground's apple, laid out along the
// farmland's floor while the farmland is out of view. The cost must grow with the things
// the place holds, not with their square.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/MainTown.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "scenes/switching/SceneContrl.h"

namespace tt {
namespace {

void BM_EnterAPlaceOfManyThings(benchmark::State& state) {
  const int things = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto town = std::make_unique<bench::MainTown>();
    auto apple = town->assets.Load<Prefab>("playground/food");
    Node* farmland = nullptr;  // out of view, so not found by name
    for (auto& root : town->w.activeScene()->roots())
      if (root->name() == "Farmland") farmland = root.get();
    if (!apple || !farmland) {
      state.SkipWithError("no apple or no farmland in the town");
      return;
    }
    for (int i = 0; i < things; ++i)
      Instantiate(*apple, Vec3{-8.0f + 0.002f * i, -2.0f, 0}, Quat::identity(), farmland);
    SceneContrl* switcher = SceneContrl::Find();
    state.ResumeTiming();
    switcher->ToScene("Farmland");
    town->Steps(1);
    state.PauseTiming();
    town.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(things);
}
BENCHMARK(BM_EnterAPlaceOfManyThings)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace tt
