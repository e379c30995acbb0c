// One frame of the home on the real town: the bee swarm out, the tap running into the
// pool, the hobby horse rocking, the pictures switching and the home's ambient pieces
// live. Nothing draws (no render back end), so the figure is the frame's logic. The
// target is under 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "environment/ambient/Bees.h"
#include "locations/home/Clock.h"
#include "locations/home/HomeOtherEvents.h"
#include "scenes/SceneContrl.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void Seconds(World& w, float s) {
  for (int i = 0; i < static_cast<int>(s * 60); ++i) w.Step(kFrame);
}

void BM_HomeFrame(benchmark::State& state) {
  Log::SetConsole(false);
  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  World w;
  assets.MakeCurrent();
  device.MakeCurrent();
  w.MakeCurrent();
  w.Get<Screen>().SetSize(1920, 1080);
  w.Get<SceneManager>().SetAssets(&assets);
  w.Get<SceneManager>().LoadSceneNow("Main");
  w.Step(kFrame);
  SceneContrl* sc = SceneContrl::Find();
  if (!sc) {
    state.SkipWithError("no scene switcher in Main");
    return;
  }
  sc->ToScene("Home");
  Seconds(w, 6);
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
  Seconds(w, 5);  // the whole swarm out
  for (auto _ : state) w.Step(kFrame);
  state.counters["bees"] = static_cast<double>(w.FindObjectsOfType<Bees>().size());
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tt
