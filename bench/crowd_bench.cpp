// The home of the real town crowded with N more draggable things (copies of its own
// objects strewn over the view), under seeded random play with five fingers, as the
// program runs it (UI services, a renderer into nothing). The counters are the
// percentiles of the logic's frame times in microseconds (the frame less its render
// phase); read along N they show how the logic grows with the things in a place. The aim
// is a line, with the 99th at most 1,000 at N = 1,600.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "app/ScriptPlayer.h"
#include "bench/FiveFingers.h"
#include "bench/ProgramTown.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"

namespace tt {
namespace {

constexpr int kFrames = 1200;

/// Copies of the home's own objects (no characters), round in turn, at seeded random
/// places over the view.
void Crowd(World& w, int n) {
  Node* home = w.Find("Home");
  std::vector<Node*> kinds;
  for (OrderContrl* o : w.FindObjectsOfType<OrderContrl>())
    if (o->node()->root() == home && o->_type != ObjType::human && o->GetComponent<ModelDrag>())
      kinds.push_back(o->node());
  if (kinds.empty()) return;
  Camera* cam = Camera::main();
  Vec3 lo = cam->ScreenToWorldPoint({0, 0, 10}), hi = cam->ScreenToWorldPoint({1920, 1080, 10});
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(lo.x, hi.x), y(lo.y, hi.y);
  for (int i = 0; i < n; ++i)
    Instantiate(*kinds[i % kinds.size()], Vec3{x(rng), y(rng), 0}, Quat{}, home);
}

void BM_HomeCrowdUnderFiveFingers(benchmark::State& state) {
  std::vector<double> logic;
  int draggable = 0;
  for (auto _ : state) {
    bench::ProgramTown town;
    if (!town.Visit("Home")) {
      state.SkipWithError("no scene switcher in Main");
      return;
    }
    Crowd(town.w, static_cast<int>(state.range(0)));
    town.Seconds(2);  // the copies fall to the floor and settle
    draggable = 0;
    for (ModelDrag* d : town.w.FindObjectsOfType<ModelDrag>())
      draggable += d->node()->root()->name() == "Home";
    app::ScriptPlayer player(town.w, bench::FiveFingerScript(1, kFrames));
    logic.clear();
    for (int frame = 0; frame < kFrames + 60; ++frame) {
      player.BeforeFrame(frame);
      double us = town.TimedStep();
      logic.push_back(us - town.renderUs);
    }
  }
  bench::ReportPercentiles(state, logic);
  state.counters["draggable"] = draggable;
}
BENCHMARK(BM_HomeCrowdUnderFiveFingers)
    ->Arg(0)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
