// Feeds arbitrary bytes to the scene/prefab reader: parse, build a scene and a prefab
// tree from it, resolve references and bindings, dump it back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/Log.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneDump.h"
#include "engine/content/TextAsset.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/ContentJson.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

enum class FuzzMood { calm, happy };
void BindEnum(EnumBuilder<FuzzMood>& e) {
  e.Value("calm", FuzzMood::calm).Value("happy", FuzzMood::happy);
}

// Serves FuzzProbe both as a plain field and as a map value, so a string and a node reference are
// read at both depths.
struct FuzzRecord {
  std::string Sn;
  Ref<Node> StartParent;
  static void Bind(TypeBuilder<FuzzRecord>& t) {
    t.Field("Sn", &FuzzRecord::Sn).Field("StartParent", &FuzzRecord::StartParent);
  }
};

/// One field of every kind.
class FuzzProbe : public Component {
 public:
  int i = 0;
  // One byte wide, so numbers outside 0 to 255 do not fit and put the reader's narrowing to the
  // test.
  unsigned char small = 0;
  float f = 0;
  bool b = false;
  std::string s;
  Vec2 v2;
  Vec3 v3;
  Color c;
  FuzzMood mood = FuzzMood::calm;
  std::vector<int> list;
  // A vector of bool packs its bits and hands out proxies instead of real references, which makes
  // it a different case from the list of ints.
  std::vector<bool> flags;
  std::map<std::string, FuzzRecord> table;
  FuzzRecord record;
  Ref<Node> target;
  Ref<FuzzProbe> probe;
  std::shared_ptr<TextAsset> text;
  Curve curve;
  Event<> ev;
  Event<int> evInt;
  // The bodies are empty because the methods only have to exist as targets for bindings, with
  // differing parameters: none, a string, a number, a flag and a node.
  void Ping() {}
  void Say(std::string) {}
  void Count(double) {}
  void Flag(bool) {}
  void Point(Node*) {}
  static void Bind(TypeBuilder<FuzzProbe>& t) {
    using P = FuzzProbe;
    t.Field("i", &P::i)
        .Field("small", &P::small)
        .Field("f", &P::f)
        .Field("b", &P::b)
        .Field("s", &P::s)
        .Field("v2", &P::v2)
        .Field("v3", &P::v3)
        .Field("c", &P::c)
        .Field("mood", &P::mood)
        .Field("list", &P::list)
        .Field("flags", &P::flags)
        .Field("table", &P::table)
        .Field("record", &P::record)
        .Field("target", &P::target)
        .Field("probe", &P::probe)
        .Field("text", &P::text)
        .Field("curve", &P::curve)
        .Field("ev", &P::ev)
        .Field("evInt", &P::evInt)
        .Method("Ping", &P::Ping)
        .Method("Say", &P::Say)
        .Method("Count", &P::Count)
        .Method("Flag", &P::Flag)
        .Method("Point", &P::Point);
  }
};
// Registration is what lets content name the type, as the eat prefab below does.
TT_REGISTER_COMPONENT(FuzzProbe);

}  // namespace tt

namespace {

// Created once and not deleted, so it outlives each input's world and builders.
tt::AssetDatabase* g_assets = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  // The handler ignores the error, so bad content reported through it does not count as a finding.
  tt::SetFatalContentHandler([](const tt::ParseError&) {});
  auto root = std::filesystem::temp_directory_path() / "tt-fuzz-content";
  std::filesystem::create_directories(root / "prefabs");
  std::filesystem::create_directories(root / "text");
  std::ofstream(root / "prefabs" / "eat.json")
      << R"({"root": {"name": "eat", "children": [{"name": "fx"}], "components": [{"type": "FuzzProbe", "fields": {"target": "fx"}}]}})";
  // This prefab names itself as its root, so an input that uses it tests whether the builder gets
  // out of a cycle.
  std::ofstream(root / "prefabs" / "loop.json") << R"({"root": {"prefab": "loop"}})";
  std::ofstream(root / "text" / "Clothjson.json") << "{}";
  // The streams above are temporaries that close at the end of their statements, so the files are
  // complete before the database is given the folder.
  g_assets = new tt::AssetDatabase(root);
  g_assets->MakeCurrent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tt::ParseError err;
  auto json = tt::ParseContent(text, "fuzz.json", &err);
  if (!json) return 0;
  // A fresh world for each input keeps nodes of one run out of the next, so a crash can be
  // repeated from its input alone.
  tt::World world;
  {
    tt::World::BuildScope scope(world);
    tt::Scene* scene = world.CreateScene("Fuzz");
    tt::SceneBuilder builder(world, g_assets);
    builder.BeginScene(*json, "fuzz.json", *scene);
    builder.Finish();
    // The text is thrown away; the call is there to run the writer over whatever the reader built.
    tt::DumpScene(*scene, world, g_assets).dump();
  }
  {
    tt::World::BuildScope scope(world);
    // The same JSON goes through a second builder, this time as a prefab tree without a parent, in
    // the world that already holds the scene.
    tt::SceneBuilder builder(world, g_assets);
    if (json->is_object() && json->contains("root"))
      builder.BuildTree((*json)["root"], "fuzz.json", nullptr);
    builder.Finish();
  }
  // Both build scopes are closed by now. The second step meets the state that the first one left
  // behind.
  for (int i = 0; i < 2; ++i) world.Step(1.0 / 60);
  return 0;
}
