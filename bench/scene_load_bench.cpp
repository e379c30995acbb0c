// Loading a scene file of 5,000 nodes and 10,000 components (no sprites): read, parse,
// build, link references and bindings, wake. The target is under 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/ContentJson.h"
#include "engine/reflection/Reflection.h"

namespace tt {

/// A component with the usual mix of field kinds.
class BenchProp : public Component {
 public:
  int count = 0;
  float speed = 0;
  std::string label;
  Vec3 offset;
  Color tint;
  Ref<Node> target;
  std::vector<int> numbers;
  Event<> OnTap;
  void Tap() { ++count; }
  // These names are the keys BenchNode writes under "fields", and "Tap" is the method its OnTap
  // entry calls, so a rename has to be made in both places.
  static void Bind(TypeBuilder<BenchProp>& t) {
    t.Field("count", &BenchProp::count)
        .Field("speed", &BenchProp::speed)
        .Field("label", &BenchProp::label)
        .Field("offset", &BenchProp::offset)
        .Field("tint", &BenchProp::tint)
        .Field("target", &BenchProp::target)
        .Field("numbers", &BenchProp::numbers)
        .Field("OnTap", &BenchProp::OnTap)
        .Method("Tap", &BenchProp::Tap);
  }
};
TT_REGISTER_COMPONENT(BenchProp);

namespace {

// Describes node n<i> under root r<root>. References are written as paths: for root 3 and i = 7,
// target is "r3" and OnTap calls Tap on "r3/n7", the node itself, so each child brings one
// reference and one binding to link.
Json BenchNode(int root, int i) {
  std::string name = "n" + std::to_string(i);
  std::string self = "r" + std::to_string(root) + "/" + name;
  Json prop = {{"type", "BenchProp"},
               {"fields",
                {{"count", i},
                 {"speed", 0.5},
                 {"label", name},
                 {"offset", {i * 0.01, 1, 0}},
                 {"tint", "#ff8040"},
                 {"target", "r" + std::to_string(root)},
                 {"numbers", {1, 2, 3}},
                 {"OnTap", {{{"target", self}, {"component", "BenchProp"}, {"method", "Tap"}}}}}}};
  Json box = {{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 2}}, {"offset", {0, 1}}}}};
  return {{"name", name},
          {"tag", "Untagged"},
          {"position", {i * 0.1, -1.5, 0.9}},
          {"scale", {1, 1, 1}},
          {"components", {prop, box}}};
}

// Owns a temporary content folder holding the one generated scene, and deletes it when destroyed.
class SceneFolder {
 public:
  SceneFolder() {
    std::random_device rd;
    // The random number keeps runs that share the temp folder out of each other's way.
    root_ = std::filesystem::temp_directory_path() / ("tt-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "scenes");
    // 50 roots of 99 children each: 5,000 nodes with two components each.
    Json roots = Json::array();
    for (int r = 0; r < 50; ++r) {
      Json children = Json::array();
      for (int i = 0; i < 99; ++i) children.push_back(BenchNode(r, i));
      // A root starts as an ordinary node numbered 1000, which no child uses, and is then renamed.
      Json root = BenchNode(r, 1000);
      root["name"] = "r" + std::to_string(r);
      // After the renaming, the path in OnTap ("r0/n1000" for the first root) names no node, so
      // the binding is emptied. Index 0 relies on BenchNode listing BenchProp before the box.
      root["components"][0]["fields"]["OnTap"] = Json::array();
      root["children"] = std::move(children);
      roots.push_back(std::move(root));
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(root_ / "scenes" / "Big.json") << Json{{"roots", roots}}.dump(1);
  }
  ~SceneFolder() {
    // With an error code, a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

void BM_LoadScene5000Nodes(benchmark::State& state) {
  Log::SetConsole(false);
  SceneFolder folder;
  // Declared after the folder, so the database is destroyed before its files are deleted.
  AssetDatabase db(folder.root());
  int components = 0, nodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Every load gets a new world, so none meets nodes left by the one before. Building, counting
    // and tearing down happen with the timer paused, leaving only LoadSceneNow in the figure.
    auto world = std::make_unique<World>();
    world->Get<SceneManager>().SetAssets(&db);
    state.ResumeTiming();
    Scene* s = world->Get<SceneManager>().LoadSceneNow("Big");
    benchmark::DoNotOptimize(s);
    state.PauseTiming();
    // Reset each time, so the counters describe a single load and not the sum of all: 5,000 nodes
    // and 10,000 components when the whole scene is built.
    nodes = components = 0;
    world->WalkAll([&](Node* n) {
      ++nodes;
      components += static_cast<int>(n->components().size());
      return true;
    });
    world.reset();
    state.ResumeTiming();
  }
  state.counters["nodes"] = nodes;
  state.counters["components"] = components;
}
BENCHMARK(BM_LoadScene5000Nodes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tt
