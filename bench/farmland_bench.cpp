// One frame of the real farmland with every bed growing and both tools in use: the can
// and the fertiliser bag are carried to and fro over the beds by two fingers, so every
// frame pours, and every stage that ends is grown on at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/MainTown.h"
#include "core/OrderContrl.h"
#include "engine/input/Input.h"
#include "locations/farmland/Container_Soil.h"

namespace tt {
namespace {

constexpr int kFramesPerField = 300;  // long enough for a bag crop to ripen

/// "Main" in the farmland, every bed sown, a finger on the can and one on the bag.
struct Farmland : bench::MainTown {
  int frame = 0;

  Farmland() {
    Visit("Farmland");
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
  void Press(int finger, const char* path) {
    if (Node* n = w.Find(path)) w.Get<Input>().PressFinger(finger, Screen(n->position().xy()));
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
