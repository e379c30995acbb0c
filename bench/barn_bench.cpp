// One frame of the real barn with everything busy: a finger rubs the clipper to and fro
// over a sheep, both sheep are tapped and regrow their wool when bald, the hens are tapped
// to lay, and the incubator is opened and closed over eggs in its slots.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/MainTown.h"
#include "core/OrderContrl.h"
#include "engine/input/Input.h"
#include "locations/barn/Incubator.h"
#include "locations/barn/Sheep.h"

namespace tt {
namespace {

constexpr int kFramesPerVisit = 600;

struct Barn : bench::MainTown {
  int frame = 0;
  Vec3 sheepAt;

  Barn() {
    Incubator::Count = 0;
    Visit("Barton");
    sheepAt = w.Find("Barton/sheep1")->position();
    if (Node* clipper = w.Find("Barton/tuimaoji"))
      w.Get<Input>().PressFinger(1, Screen(clipper->position().xy()));
    Steps(1);
  }

  void Frame() {
    const int f = frame++;
    float swing = static_cast<float>(f % 40) / 20;
    w.Get<Input>().MoveFinger(
        1, Screen({sheepAt.x - 0.5f + (swing < 1 ? swing : 2 - swing), sheepAt.y - 0.3f}));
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
