// One frame of the street drive on the real town: the driver seated, a finger held on the
// right half, the car lapping the road through its boost strips, bridges, event zones and
// wrap points, every one of them live. Nothing draws (no render back end), so the figure
// is the frame's logic. The target is under 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/scene/World.h"
#include "locations/street/MoveCar.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_DriveTheStreet(benchmark::State& state) {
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
  Node* car = w.Find("Run/car");
  auto* move = car ? car->GetComponent<MoveCar>() : nullptr;
  if (!move) {
    state.SkipWithError("no street car in Main");
    return;
  }
  move->SetEnabled(true);
  w.Get<Input>().PressMouse({1700, 950});
  for (int i = 0; i < 120; ++i) w.Step(kFrame);  // up to full speed
  for (auto _ : state) w.Step(kFrame);
  state.counters["car_x"] = car->position().x;
}
BENCHMARK(BM_DriveTheStreet)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tt
