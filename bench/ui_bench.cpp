// The UI's per-frame work on a crowded screen: laying out its rect nodes (still, or after
// a change), and finding the element under a pointer among many raycast targets.
#include <benchmark/benchmark.h>

#include <vector>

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
  std::vector<tt::Node*> rows;
  explicit Crowd(int rowCount) {
    world.Get<tt::Screen>().SetSize(1280, 720);
    tt::Node* canvas = world.CreateNode("Canvas");
    canvas->AddComponent<tt::Canvas>();
    for (int r = 0; r < rowCount; ++r) {
      tt::Node* row = world.CreateNode("row", canvas);
      rows.push_back(row);
      tt::RectData& rd = row->AddRect();
      rd.SetAnchorMin({0, 0});
      rd.SetAnchorMax({1, 0});
      rd.SetSizeDelta({0, 20});
      rd.SetAnchoredPosition({0, 20.0f * r});
      for (int i = 0; i < 50; ++i) {
        tt::Node* n = world.CreateNode("item", row);
        n->AddComponent<tt::Image>();
        n->rect()->SetSizeDelta({30, 18});
        n->rect()->SetAnchoredPosition({-900.0f + 36 * i, 0});
      }
    }
    world.Get<tt::UiService>().Layout();
  }
};

void BM_LayoutRectNodes(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  auto& ui = crowd.world.Get<tt::UiService>();
  for (auto _ : state) ui.Layout();
  state.counters["laid_out"] = ui.lastLaidOut();
}
BENCHMARK(BM_LayoutRectNodes)->Arg(4)->Arg(40);

// A change a frame: one row slides (it alone is laid out again), or the screen changes
// shape (everything stretched over it is).
void BM_LayoutAfterOneRowSlides(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  auto& ui = crowd.world.Get<tt::UiService>();
  size_t i = 0;
  for (auto _ : state) {
    tt::Node* row = crowd.rows[i++ % crowd.rows.size()];
    tt::Vec2 at = row->rect()->anchoredPosition();
    row->rect()->SetAnchoredPosition({at.x + 1, at.y});
    ui.Layout();
  }
  state.counters["laid_out"] = ui.lastLaidOut();
}
BENCHMARK(BM_LayoutAfterOneRowSlides)->Arg(40);

void BM_LayoutAfterTheScreenResizes(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  auto& ui = crowd.world.Get<tt::UiService>();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    crowd.world.Get<tt::Screen>().SetSize(wide ? 1600 : 1280, 720);
    ui.Layout();
  }
  state.counters["laid_out"] = ui.lastLaidOut();
}
BENCHMARK(BM_LayoutAfterTheScreenResizes)->Arg(40);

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
