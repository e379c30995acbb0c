/*
 * Checks the JSON that DumpWorld makes of a world, looking entries up by node path and component
 * type. The first test compares chosen values on a small hand-built scene. The second walks the
 * type registry and compares field names, so newly registered types are covered without a change
 * here.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/WorldDump.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/MoveCamera.h"

namespace tt::test {
namespace {

// Content cannot name it; the dump still lists it.
class Unregistered : public Component {};

// Gives the first match, or null. The pointer reaches into the dump, which must outlive it.
const nlohmann::json* ComponentOf(const nlohmann::json& dump, const std::string& path,
                                  const std::string& type) {
  for (auto& n : dump["nodes"])
    if (n["path"] == path)
      for (auto& c : n["components"])
        if (c["type"] == type) return &c;
  return nullptr;
}

TEST(WorldDump, GameAndEngineComponentsShowTheirRegisteredFields) {
  World world;
  world.SetActiveScene(world.CreateScene("S"));
  Node* cam = world.CreateNode("cam");
  auto* move = cam->AddComponent<MoveCamera>();
  move->Left = -3;
  move->UseSpring = true;
  Node* view = world.CreateNode("view");
  Node* grid = world.CreateNode("grid", view);
  view->AddComponent<ScrollRect>()->content = grid;
  view->AddComponent<Unregistered>();

  auto dump = app::DumpWorld(world);

  auto* m = ComponentOf(dump, "cam", "MoveCamera");
  ASSERT_NE(m, nullptr) << dump.dump(1);
  EXPECT_EQ((*m)["fields"]["Left"], -3);
  EXPECT_EQ((*m)["fields"]["UseSpring"], true);
  auto* s = ComponentOf(dump, "view", "ScrollRect");
  ASSERT_NE(s, nullptr);
  // A node reference is written as the node's path from the root, not as its bare name.
  EXPECT_EQ((*s)["fields"]["content"], "view/grid");
  // With no registered name, the C++ type name is expected, without its leading "tt::".
  auto* u = ComponentOf(dump, "view", "test::(anonymous namespace)::Unregistered");
  ASSERT_NE(u, nullptr) << dump.dump(1);
  EXPECT_TRUE((*u)["fields"].empty());
}

// No component needs an edit to the dump: whatever its type binds is written.
TEST(WorldDump, EveryRegisteredComponentDumpsEveryFieldItBinds) {
  for (const TypeInfo* info : TypeRegistry::All()) {
    // A type without an add function cannot be put on a node here.
    if (!info->add) continue;
    SCOPED_TRACE(info->name);
    // A new world for each type, so path "n" names a single node.
    World world;
    world.SetActiveScene(world.CreateScene("S"));
    ASSERT_NE(info->add(*world.CreateNode("n")), nullptr);
    auto dump = app::DumpWorld(world);
    auto* c = ComponentOf(dump, "n", info->name);
    ASSERT_NE(c, nullptr);
    std::set<std::string> dumped, bound;
    for (auto& [key, value] : (*c)["fields"].items()) dumped.insert(key);
    for (auto& f : info->fields) bound.insert(f.name);
    // Comparing whole sets catches a field missing from the dump as well as one that no binding
    // names.
    EXPECT_EQ(dumped, bound);
  }
}

}  // namespace
}  // namespace tt::test
