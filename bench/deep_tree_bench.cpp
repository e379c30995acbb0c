// A chain of nodes drawn as a frame draws it (the null back end: the scene walk, the
// world transforms, the sort and the placement, no pixels), still and with its root moved
// before every frame. A frame should cost in proportion to the nodes, whatever their depth.
#include <benchmark/benchmark.h>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

struct Chain {
  World world;
  NullRenderBackend backend{1920, 1080};
  RenderService& render = world.Get<RenderService>();
  CameraView camera;
  Node* root = nullptr;

  explicit Chain(int depth) {
    auto sprite = LoadSpriteFile("tests/engine/render/fixtures/red.svg");
    Node* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
      Node* n = world.CreateNode("link", parent);
      n->SetLocalPosition({0.001f, 0, 0});
      n->AddComponent<SpriteRenderer>()->sprite = sprite;
      if (!root) root = n;
      parent = n;
    }
    render.SetBackend(&backend);
  }
  ~Chain() { render.SetBackend(nullptr); }
};

void BM_DrawAStillChain(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  for (auto _ : state) chain.render.RenderFrame({&chain.camera, 1});
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawAStillChain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DrawAChainWhoseRootMoves(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  float x = 0;
  for (auto _ : state) {
    x = x > 1 ? 0 : x + 0.01f;
    chain.root->SetLocalPosition({x, 0, 0});
    chain.render.RenderFrame({&chain.camera, 1});
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawAChainWhoseRootMoves)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
