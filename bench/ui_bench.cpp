// The UI's per-frame work on a crowded screen: laying out every rect node, and finding
// the element under a pointer among many raycast targets.
#include <benchmark/benchmark.h>

#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiService.h"

namespace {

/// A canvas with `rows` panels of 50 images each.
struct Crowd {
  tt::World world;
  explicit Crowd(int rows) {
    world.Get<tt::Screen>().SetSize(1280, 720);
    tt::Node* canvas = world.CreateNode("Canvas");
    canvas->AddComponent<tt::Canvas>();
    for (int r = 0; r < rows; ++r) {
      tt::Node* row = world.CreateNode("row", canvas);
      tt::RectData& rd = row->AddRect();
      rd.anchorMin = {0, 0};
      rd.anchorMax = {1, 0};
      rd.sizeDelta = {0, 20};
      rd.anchoredPosition = {0, 20.0f * r};
      for (int i = 0; i < 50; ++i) {
        tt::Node* n = world.CreateNode("item", row);
        n->AddComponent<tt::Image>();
        n->rect()->sizeDelta = {30, 18};
        n->rect()->anchoredPosition = {-900.0f + 36 * i, 0};
      }
    }
    world.Get<tt::UiService>().Layout();
  }
};

void BM_LayoutRectNodes(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  auto& ui = crowd.world.Get<tt::UiService>();
  for (auto _ : state) ui.Layout();
  state.SetItemsProcessed(state.iterations() * state.range(0) * 51);
}
BENCHMARK(BM_LayoutRectNodes)->Arg(4)->Arg(40);

void BM_RaycastUnderPointer(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  auto& events = crowd.world.Get<tt::EventSystem>();
  float x = 0;
  for (auto _ : state) {
    x = x > 1280 ? 0 : x + 7;
    benchmark::DoNotOptimize(events.Raycast({x, 100}));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 50);
}
BENCHMARK(BM_RaycastUnderPointer)->Arg(4)->Arg(40);

// A few buttons over a town of plain nodes, as in a place: what finding the canvases
// under a pointer costs when most nodes are no UI at all.
void BM_RaycastInABusyTown(benchmark::State& state) {
  Crowd crowd(1);
  for (int i = 0; i < state.range(0); ++i) {
    tt::Node* thing = crowd.world.CreateNode("thing");
    for (int j = 0; j < 4; ++j) crowd.world.CreateNode("part", thing);
  }
  auto& events = crowd.world.Get<tt::EventSystem>();
  float x = 0;
  for (auto _ : state) {
    x = x > 1280 ? 0 : x + 7;
    benchmark::DoNotOptimize(events.Raycast({x, 100}));
  }
}
BENCHMARK(BM_RaycastInABusyTown)->Arg(100)->Arg(1000);

}  // namespace
