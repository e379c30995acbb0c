/*
 * Times 3D ray casts, 2D point queries and whole world steps with a moving trigger, each among 100
 * and 400 box colliders. Fill lays the same grid for all three, and each timed loop then slides x
 * along it, wrapping to -20 once past 20.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

/// A place with `n` objects spread over a 40 × 10 stretch, as the town's locations are.
template <class Box>
void Fill(World& w, int n) {
  for (int i = 0; i < n; ++i) {
    Node* node = w.CreateNode("o");
    // Forty to a row, one unit apart: i = 85 is column 5 of row 2, so x = -15, y = -3 and z = 0.1.
    node->SetPosition({(i % 40) * 1.0f - 20, (i / 40) * 1.0f - 5, (i % 7) * 0.1f});
    node->AddComponent<Box>();
  }
}

void BM_Raycast3D(benchmark::State& state) {
  World w;
  Fill<BoxCollider>(w, static_cast<int>(state.range(0)));
  Physics& physics = w.Get<Physics>();
  RaycastHit hit;
  float x = -20;
  for (auto _ : state) {
    // DoNotOptimize keeps the compiler from dropping a query whose result nobody reads.
    benchmark::DoNotOptimize(physics.Raycast(Ray({x, 0, -10}, {0, 0, 1}), hit));
    x = x > 20 ? -20 : x + 0.37f;
  }
}
BENCHMARK(BM_Raycast3D)->Arg(100)->Arg(400);

void BM_Raycast2DPoint(benchmark::State& state) {
  World w;
  Fill<BoxCollider2D>(w, static_cast<int>(state.range(0)));
  Physics2D& physics = w.Get<Physics2D>();
  float x = -20;
  for (auto _ : state) {
    benchmark::DoNotOptimize(physics.Raycast({x, 0}, {}));
    x = x > 20 ? -20 : x + 0.37f;
  }
}
BENCHMARK(BM_Raycast2DPoint)->Arg(100)->Arg(400);

/// One physics step of triggers with a car body among `n` colliders.
void BM_TriggerStep(benchmark::State& state) {
  World w;
  Fill<BoxCollider2D>(w, static_cast<int>(state.range(0)));
  Node* car = w.CreateNode("car");
  car->AddComponent<Rigidbody2D>();
  car->AddComponent<BoxCollider2D>()->isTrigger = true;
  // With the fixed step equal to the frame time, each Step below covers one fixed step's worth of
  // time.
  w.SetFixedDeltaTime(1.0f / 60.0f);
  float x = -20;
  for (auto _ : state) {
    car->SetPosition({x, 0, 0});
    w.Step(1.0 / 60.0);
    x = x > 20 ? -20 : x + 0.1f;
  }
}
BENCHMARK(BM_TriggerStep)->Arg(100)->Arg(400);

}  // namespace
}  // namespace tt
