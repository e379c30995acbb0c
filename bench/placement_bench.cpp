// Drop placement against many registered vessels, and one frame of four fingers
// dragging four objects in a busy place.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "core/ColliderController.h"
#include "core/Container.h"
#include "core/LinearEquation.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

// Keep only one alive at a time: building or destroying another empties the static AreaList that
// both would share.
struct Place {
  World w;
  Node* root;
  Camera* camera;
  Place() {
    Log::SetConsole(false);
    // Static state outlives a World, so whatever an earlier Place left behind is dropped before
    // anything is built here.
    ColliderController::AreaList.clear();
    ColliderController::cliffArea.clear();
    OrderContrl::ForgetScreenMaxY();
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    root = w.CreateNode("Home");
    Node* ground = w.CreateNode("Ground", root);
    ground->SetTag("Ground");
    for (float x : {-10.0f, 10.0f}) w.CreateNode("p", ground)->SetPosition({x, -4, 0});
    ground->AddComponent<LinearEquation>()->CollectPoints();
  }
  // This body runs before the member w is destroyed, so the list is emptied while the world still
  // stands.
  ~Place() { ColliderController::AreaList.clear(); }

  OrderContrl* Object(Vec3 at, ObjType kind, Vec2 size, bool draggable) {
    World::BuildScope scope(w);
    Node* n = w.CreateNode("thing", root);
    n->SetPosition(at);
    if (kind == ObjType::container) {
      n->AddComponent<BoxCollider2D>()->size = size;
    } else {
      n->AddComponent<BoxCollider>()->size = {size.x, size.y, 0.2f};
    }
    if (draggable) n->AddComponent<ModelDrag>();
    auto* o = n->AddComponent<OrderContrl>();
    o->_type = kind;
    if (kind == ObjType::container) n->AddComponent<Container>();
    return o;
  }
};

// Vessels spread over the place in rows; a few of them lie under the dropped object.
void BM_DropPlacementCandidates(benchmark::State& state) {
  const int vessels = static_cast<int>(state.range(0));
  Place p;
  // The grid has 96 columns and 40 rows, x from -9.5 to 9.5 and y from -3.5 to 4.3; vessel 48 has
  // the dropped object's x of 0.1. After 96 * 40 = 3840 vessels it repeats, so with 10000 each
  // spot holds two or three.
  for (int i = 0; i < vessels; ++i)
    p.Object({-9.5f + (i % 96) * 0.2f, -3.5f + (i / 96 % 40) * 0.2f, 0}, ObjType::container,
             {0.6f, 0.4f}, false);
  OrderContrl* dropped = p.Object({0.1f, 5, 0}, ObjType::other, {0.2f, 0.2f}, false);
  for (auto _ : state) benchmark::DoNotOptimize(dropped->CanMoveArea());
  state.SetItemsProcessed(state.iterations() * vessels);
  // An inverted rate is time per vessel: 10 iterations over 1000 vessels in 1 ms give 100 ns.
  state.counters["per_candidate"] =
      benchmark::Counter(static_cast<double>(state.iterations() * vessels),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DropPlacementCandidates)->Arg(1000)->Arg(10000);

// 500 objects, four of them held by four fingers that move every frame.
void BM_FourFingerDragFrame(benchmark::State& state) {
  Place p;
  std::vector<OrderContrl*> held;
  for (int i = 0; i < 500; ++i) {
    OrderContrl* o = p.Object({-9 + (i % 25) * 0.75f, -3 + (i / 25) * 0.4f, i * 0.001f},
                              ObjType::other, {0.3f, 0.3f}, true);
    // Picks 0, 125, 250 and 375, all at x = -9, with y = -3, -1, 1 and 3.
    if (i % 125 == 0) held.push_back(o);
  }
  p.w.Step(1.0 / 60);
  auto& input = p.w.Get<Input>();
  for (size_t f = 0; f < held.size(); ++f) {
    Vec3 at = held[f]->position();
    input.PressFinger(static_cast<int>(f) + 1, p.camera->WorldToScreenPoint(at).xy());
  }
  // Takes in the presses before the timed loop, which then measures dragging alone.
  p.w.Step(1.0 / 60);
  float wiggle = 1;
  for (auto _ : state) {
    // The sign flips each frame, so a finger aims 3 pixels left of its object's present place,
    // then 3 right. The objects keep moving without wandering off.
    wiggle = -wiggle;
    for (size_t f = 0; f < held.size(); ++f) {
      Vec2 screen = p.camera->WorldToScreenPoint(held[f]->position()).xy();
      input.MoveFinger(static_cast<int>(f) + 1, screen + Vec2{wiggle * 3, 0});
    }
    p.w.Step(1.0 / 60);
  }
  int carried = 0;
  // Four means every finger still holds its object at the end; a lower figure means the loop timed
  // fewer drags.
  for (auto* o : held) carried += o->isCarried();
  state.counters["carried"] = carried;
}
BENCHMARK(BM_FourFingerDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
