// One frame of the real barn with everything busy: a finger rubs the clipper to and fro
// over a sheep, both sheep are tapped and regrow their wool when bald, the hens are tapped
// to lay, and the incubator is opened and closed over eggs in its slots.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "core/ColliderController.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "environment/BGContrl.h"
#include "locations/barn/Incubator.h"
#include "locations/barn/Sheep.h"
#include "scenes/SceneContrl.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerVisit = 600;

struct Barn {
  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  World w;
  int frame = 0;
  Vec3 sheepAt;

  Barn() {
    Log::SetConsole(false);
    ColliderController::AreaList.clear();
    ColliderController::cliffArea.clear();
    OrderContrl::_ScreenMaxY = -std::numeric_limits<float>::infinity();
    ModelDrag::haveClick = false;
    BGContrl::SM_Count = 0;
    Incubator::Count = 0;
    assets.MakeCurrent();
    device.MakeCurrent();
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
    w.Get<SceneManager>().LoadSceneNow("Main");
    Steps(1);
    SceneContrl::Find()->ToScene("Barton");
    Steps(6 * 60);
    sheepAt = w.Find("Barton/sheep1")->position();
    if (Node* clipper = w.Find("Barton/tuimaoji"))
      w.Get<Input>().PressFinger(1, Screen(clipper->position().xy()));
    Steps(1);
  }
  ~Barn() { ColliderController::AreaList.clear(), ColliderController::cliffArea.clear(); }

  Vec2 Screen(Vec2 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  void Frame() {
    const int f = frame++;
    float swing = static_cast<float>(f % 40) / 20;
    w.Get<Input>().MoveFinger(1, Screen({sheepAt.x - 0.5f + (swing < 1 ? swing : 2 - swing), sheepAt.y - 0.3f}));
    if (f % 30 == 0) {
      for (Sheep* sheep : w.FindObjectsOfType<Sheep>()) {
        sheep->OnClick();
        if (sheep->IsBald) sheep->_Reset();
      }
      for (OrderContrl* o : w.FindObjectsOfType<OrderContrl>())
        if (o->node()->name() == "muji" || o->node()->name() == "gongji") o->Layeggs();
      if (Incubator* incubator = w.FindObjectOfType<Incubator>()) incubator->OnClick();
    }
    w.Step(kFrame);
  }
};

void BM_BarnFrameWithEverythingBusy(benchmark::State& state) {
  std::unique_ptr<Barn> barn;
  for (auto _ : state) {
    if (!barn || barn->frame == kFramesPerVisit) {
      state.PauseTiming();
      barn.reset();
      barn = std::make_unique<Barn>();
      state.ResumeTiming();
    }
    barn->Frame();
  }
}
BENCHMARK(BM_BarnFrameWithEverythingBusy)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace tt
