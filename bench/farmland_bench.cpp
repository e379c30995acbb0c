// One frame of the real farmland with every bed growing and both tools in use: the can
// and the fertiliser bag are carried to and fro over the beds by two fingers, so every
// frame pours, and every stage that ends is grown on at once.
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
#include "locations/farmland/Container_Soil.h"
#include "scenes/SceneContrl.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerField = 300;  // long enough for a bag crop to ripen

/// "Main" in the farmland, every bed sown, a finger on the can and one on the bag.
struct Farmland {
  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  World w;
  int frame = 0;

  Farmland() {
    Log::SetConsole(false);
    ColliderController::AreaList.clear();
    ColliderController::cliffArea.clear();
    OrderContrl::_ScreenMaxY = -std::numeric_limits<float>::infinity();
    ModelDrag::haveClick = false;
    BGContrl::SM_Count = 0;
    assets.MakeCurrent();
    device.MakeCurrent();
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
    w.Get<SceneManager>().LoadSceneNow("Main");
    Steps(1);
    SceneContrl::Find()->ToScene("Farmland");
    Steps(6 * 60);
    const char* bags[] = {"Seed_ym", "Seed_mz", "Seed_td", "Seed_xhs", "Seed_ym"};
    int i = 0;
    for (Container_Soil* bed : w.FindObjectsOfType<Container_Soil>()) {
      Node* bag = w.Find(std::string("Farmland/field/") + bags[i++ % 5]);
      if (!bed->Have && bag) bed->Sow(bag->GetComponent<OrderContrl>());
    }
    Press(1, "Farmland/field/can");
    Press(2, "Farmland/field/npk");
    Steps(1);
  }
  ~Farmland() { ColliderController::AreaList.clear(), ColliderController::cliffArea.clear(); }

  Vec2 Screen(Vec2 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
  void Press(int finger, const char* path) {
    if (Node* n = w.Find(path)) w.Get<Input>().PressFinger(finger, Screen(n->position().xy()));
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  /// Both tools sweep the row of beds, spouts at pouring height, a second a sweep.
  void Frame() {
    float t = static_cast<float>(frame++ % 120) / 60;
    float x = -4 + 8 * (t < 1 ? t : 2 - t);
    Input& input = w.Get<Input>();
    input.MoveFinger(1, Screen({x + 0.7f, -1.65f}));
    input.MoveFinger(2, Screen({-x + 0.3f, -1.9f}));
    w.Step(kFrame);
  }
};

void BM_FarmlandFrameWithEveryBedGrowing(benchmark::State& state) {
  std::unique_ptr<Farmland> farm;
  int grown = 0;
  for (auto _ : state) {
    if (!farm || farm->frame == kFramesPerField) {
      state.PauseTiming();
      for (Container_Soil* bed :
           farm ? farm->w.FindObjectsOfType<Container_Soil>() : std::vector<Container_Soil*>{})
        grown += bed->Index + (bed->DragonModels.empty() && bed->Have ? 3 : 0);
      farm.reset();
      farm = std::make_unique<Farmland>();
      state.ResumeTiming();
    }
    farm->Frame();
  }
  state.counters["stages_reached"] = grown;
}
BENCHMARK(BM_FarmlandFrameWithEveryBedGrowing)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace tt
