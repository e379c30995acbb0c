// What the play-script player costs a frame for long scripts: a step a frame for every
// frame of the run, played from the start.
#include <benchmark/benchmark.h>

#include "app/ScriptPlayer.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

void BM_ScriptPlayerFrame(benchmark::State& state) {
  Log::SetConsole(false);
  const int steps = static_cast<int>(state.range(0));
  std::vector<app::ScriptStep> script;
  for (int i = 0; i < steps; ++i) {
    app::ScriptStep s;
    s.frame = i;
    s.kind = i % 2 ? app::ScriptStep::Kind::Move : app::ScriptStep::Kind::Down;
    s.finger = 1;
    s.point = {float(i % 1920), 540};
    script.push_back(s);
  }
  World world;
  app::ScriptPlayer player(world, script);
  int frame = 0;
  for (auto _ : state) {
    player.BeforeFrame(frame % steps);
    benchmark::DoNotOptimize(player.ScreenshotsAfter(frame % steps));
    world.Step(1.0 / 60);
    ++frame;
  }
}
BENCHMARK(BM_ScriptPlayerFrame)->Arg(1000)->Arg(200000);

}  // namespace
}  // namespace tt
