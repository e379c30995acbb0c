// Walks over the real town's tree, as the game and the engine make them every frame: a
// walk with a test per node, a component search, a name search, paths, the draw
// collection and rect sizes; and a tree of 10,000 nodes built and freed.
#include <benchmark/benchmark.h>

#include "bench/MainTown.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace tt {
namespace {

// The pointers are borrowed from the scenes, which keep the roots; use them only while no root is
// destroyed.
std::vector<Node*> Roots(World& w) {
  std::vector<Node*> out;
  for (Scene* s : w.scenes())
    for (auto& r : s->roots()) out.push_back(r.get());
  return out;
}

// Flattens all the trees into one list, so that a benchmark can gather its nodes once before
// timing. The list is a snapshot: nodes created later are not in it.
std::vector<Node*> EveryNode(World& w) {
  std::vector<Node*> out;
  for (Node* r : Roots(w))
    r->Walk([&](Node* n) {
      out.push_back(n);
      return true;
    });
  return out;
}

// The list of roots is rebuilt in every pass, so its small cost is part of the figure. The node
// count is taken after the loop and is not.
void BM_WalkTheTown(benchmark::State& state) {
  bench::MainTown town;
  for (auto _ : state) {
    int active = 0;
    for (Node* r : Roots(town.w))
      r->Walk([&](Node* n) {
        active += n->activeInHierarchy();
        return true;
      });
    // Keeps the compiler from dropping the count, and with it the walk, as unused.
    benchmark::DoNotOptimize(active);
  }
  state.counters["nodes"] = static_cast<double>(EveryNode(town.w).size());
}
BENCHMARK(BM_WalkTheTown)->Unit(benchmark::kMicrosecond);

void BM_SpritesInChildrenOfTheTown(benchmark::State& state) {
  bench::MainTown town;
  for (auto _ : state)
    for (Node* r : Roots(town.w))
      benchmark::DoNotOptimize(r->GetComponentsInChildren<SpriteRenderer>(true));
}
BENCHMARK(BM_SpritesInChildrenOfTheTown)->Unit(benchmark::kMicrosecond);

// A name that is not there gives the search no match to stop at, which makes this its worst case.
void BM_FindAMissingNameInTheTown(benchmark::State& state) {
  bench::MainTown town;
  for (auto _ : state) benchmark::DoNotOptimize(town.w.Find("no such node"));
}
BENCHMARK(BM_FindAMissingNameInTheTown)->Unit(benchmark::kMicrosecond);

void BM_PathOfEveryNodeOfTheTown(benchmark::State& state) {
  bench::MainTown town;
  // Gathered ahead of the loop, so that only the building of the paths is timed.
  std::vector<Node*> nodes = EveryNode(town.w);
  for (auto _ : state)
    for (Node* n : nodes) benchmark::DoNotOptimize(n->Path());
}
BENCHMARK(BM_PathOfEveryNodeOfTheTown)->Unit(benchmark::kMicrosecond);

void BM_CollectTheTownsDraws(benchmark::State& state) {
  bench::MainTown town;
  // One frame object serves all passes, and the counter below reads what the last pass left in it.
  DrawFrame frame;
  for (auto _ : state) {
    CollectDraws(town.w, frame);
    benchmark::DoNotOptimize(frame.items.data());
  }
  state.counters["draws"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_CollectTheTownsDraws)->Unit(benchmark::kMicrosecond);

void BM_SizeOfEveryRectOfTheTown(benchmark::State& state) {
  bench::MainTown town;
  std::vector<Node*> rects;
  // Nodes without a rect are sorted out here, before the timing starts.
  for (Node* n : EveryNode(town.w))
    if (n->rect()) rects.push_back(n);
  for (auto _ : state)
    for (Node* n : rects) benchmark::DoNotOptimize(RectTransform::Size(*n));
  state.counters["rects"] = static_cast<double>(rects.size());
}
BENCHMARK(BM_SizeOfEveryRectOfTheTown)->Unit(benchmark::kMicrosecond);

// Four children a node, 10,000 nodes in all.
void BM_BuildAndFreeATree(benchmark::State& state) {
  // The world outlives the passes, so only the nodes' creation and destruction are timed.
  World w;
  for (auto _ : state) {
    Node* root = w.CreateNode("root");
    // The list is both the count of nodes made and the queue of parents: node i gets nodes 4i + 1
    // to 4i + 4, level by level. The root gets 1 to 4, node 1 gets 5 to 8, and node 2499 gets only
    // 9997 to 9999, because the inner test stops at exactly 10,000.
    std::vector<Node*> open{root};
    for (size_t i = 0; open.size() < 10000; ++i)
      for (int c = 0; c < 4 && open.size() < 10000; ++c) open.push_back(w.CreateNode("n", open[i]));
    // Destroying the root takes the whole tree with it, so the next pass starts without leftovers.
    w.DestroyImmediate(root);
  }
}
BENCHMARK(BM_BuildAndFreeATree)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
