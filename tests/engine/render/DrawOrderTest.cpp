/*
 * Checks the order in which sprites are drawn, from a scene of nodes to the final list of draw
 * calls. CollectDraws walks the world and fills a DrawFrame with items that carry a sorting path;
 * BuildDrawList then turns those items into calls per camera. Most rules are rows of one table,
 * which DrawOrder builds into a world and reads back as names. Two separate tests cover disabled
 * components and a very deep hierarchy.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/DrawCollector.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "tests/support/SmallStack.h"

namespace tt {
namespace {

// One node of a case's scene. A node with `group` set carries a SortingGroup (and draws
// nothing itself unless `draws`); others carry a SpriteRenderer.
struct Thing {
  std::string name;
  std::string parent;  // empty: a root
  // Passed to SetPosition, not SetLocalPosition, so a child's z is not an offset from its parent.
  float z = 0;
  int order = 0;
  std::string layer = "Default";
  // Index of the bit tested in a camera's culling mask; unrelated to the sorting layer named
  // above.
  int nodeLayer = 0;
  bool group = false;
  bool draws = true;
  bool active = true;
};

// Fills Thing by position: the trailing 0, true, false are nodeLayer, group and draws. A new field
// in the middle of Thing would silently shift these values and those in the table rows.
Thing Group(std::string name, std::string parent, float z, int order,
            std::string layer = "Default") {
  return {std::move(name), std::move(parent), z, order, std::move(layer), 0, true, false};
}

struct Case {
  std::string title;
  std::vector<Thing> things;
  std::vector<CameraView> cameras;    // one that sees everything when empty
  std::vector<std::string> expected;  // names, prefixed "camera index:" with several cameras
};

CameraView Cam(float depth, uint32_t mask) {
  CameraView c;
  c.depth = depth;
  c.cullingMask = mask;
  return c;
}

// Builds the scene of one case and returns the texture names in drawing order. Parents must be
// listed before their children, since nodes.at throws for a name not created yet.
std::vector<std::string> DrawOrder(const Case& c) {
  SortingLayers::Define({"Back", "Default", "Front"});
  World world;
  std::map<std::string, Node*> nodes;
  std::map<const Texture*, std::string> names;
  // Holds every texture until the function returns, so no address used as a key in names can be
  // freed and given to another texture.
  std::vector<std::shared_ptr<Texture>> textures;
  for (const Thing& t : c.things) {
    Node* n = world.CreateNode(t.name, t.parent.empty() ? nullptr : nodes.at(t.parent));
    nodes[t.name] = n;
    n->SetPosition({0, 0, t.z});
    n->SetLayer(t.nodeLayer);
    if (t.group) {
      auto* g = n->AddComponent<SortingGroup>();
      g->sortingOrder = t.order;
      g->sortingLayer = t.layer;
    }
    if (t.draws) {
      auto* r = n->AddComponent<SpriteRenderer>();
      textures.push_back(Texture::FromFile(t.name, Texture::Kind::Svg, 10, 10));
      names[textures.back().get()] = t.name;
      r->sprite = CreateSprite(textures.back());
      // On a node with both components the order and layer go to the group alone. The renderer
      // keeps 0 and "Default", so it competes with the group's other members from a neutral place.
      r->sortingOrder = t.group ? 0 : t.order;
      r->sortingLayer = t.group ? "Default" : t.layer;
    }
    n->SetActive(t.active);
  }
  std::vector<CameraView> cams = c.cameras.empty() ? std::vector{Cam(0, ~0u)} : c.cameras;
  DrawFrame frame;
  CollectDraws(world, frame);
  std::vector<std::string> out;
  for (const DrawCall& call : BuildDrawList(cams, frame.items)) {
    std::string name = names.at(frame.items[call.item].texture);
    out.push_back(cams.size() > 1 ? std::to_string(call.camera) + ":" + name : name);
  }
  return out;
}

TEST(DrawOrder, TableOfCases) {
  // Two rows traced. Nested groups: "outer" has order 1 and follows "top" with 0; inside it
  // "inner" with -5 precedes "outer-a" with 0, and the 50 of "inner-a" counts only within "inner".
  // Cameras: index 1 has depth -1 and goes first with both sprites, then indexes 0 and 2, equal at
  // depth 2, keep their list order. The node on layer 40 lies beyond the 32 bits of a mask and
  // must not match bit 0.
  const std::vector<Case> cases = {
      {"larger z draws first",
       {{"mid", "", 0}, {"far", "", 1}, {"near", "", -1}},
       {},
       {"far", "mid", "near"}},
      {"sorting order beats z", {{"high", "", 5, 1}, {"low", "", -5, 0}}, {}, {"low", "high"}},
      {"sorting layer beats order",
       {{"front", "", 0, -10, "Front"}, {"default", "", 0, 10}, {"back", "", -3, 99, "Back"}},
       {},
       {"back", "default", "front"}},
      {"equal keys keep scene order, children after parents",
       {{"a", ""}, {"b", ""}, {"a1", "a"}, {"c", ""}},
       {},
       {"a", "a1", "b", "c"}},
      {"a sorting group sorts as one unit by its own order",
       {{"x", "", 0, 0},
        Group("g", "", 0, 5),
        {"g-low", "g", 0, -100},
        {"g-high", "g", -9, 100},
        {"y", "", 0, 10}},
       {},
       {"x", "g-low", "g-high", "y"}},
      {"inside a group members sort among themselves",
       {Group("g", "", 0, 0),
        {"g-front", "g", -1, 0},
        {"g-back", "g", 1, 0},
        {"g-first", "g", 0, -1}},
       {},
       {"g-first", "g-back", "g-front"}},
      {"groups of equal order sort by the group's z, not their members'",
       {Group("near", "", 0, 0),
        {"near-child", "near", 50, 0},
        Group("far", "", 1, 0),
        {"far-child", "far", -50, 0}},
       {},
       {"far-child", "near-child"}},
      {"a renderer on the group's own node belongs to the group",
       {{"outside", "", 0, 3}, {"g", "", 0, 0, "Default", 0, true, true}, {"g-child", "g", 0, 1}},
       {},
       {"g", "g-child", "outside"}},
      {"nested groups nest",
       {Group("outer", "", 0, 1),
        Group("inner", "outer", 0, -5),
        {"inner-a", "inner", 0, 50},
        {"outer-a", "outer", 0, 0},
        {"top", "", 0, 0}},
       {},
       {"top", "inner-a", "outer-a"}},
      {"inactive nodes draw nothing",
       {{"shown", ""},
        {"hidden", "", 0, 0, "Default", 0, false, true, false},
        {"under-hidden", "hidden"}},
       {},
       {"shown"}},
      {"a camera draws only the layers in its culling mask",
       {{"ui", "", 0, 0, "Default", 5},
        {"world", "", 0, 0, "Default", 0},
        {"bad-layer", "", 0, 0, "Default", 40}},
       {Cam(0, 1u << 0)},
       {"world"}},
      {"cameras draw by depth, each over its own mask",
       {{"ui", "", 0, 0, "Default", 5}, {"world", "", 0, 0, "Default", 0}},
       {Cam(2, 1u << 5), Cam(-1, ~0u), Cam(2, 1u << 0)},
       {"1:ui", "1:world", "0:ui", "2:world"}},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawOrder(c), c.expected) << c.title;
  // The layer names are shared state that DrawOrder sets for every case, so they are reset for
  // whatever test runs next.
  SortingLayers::Define({});
}

TEST(DrawOrder, DisabledGroupAndRendererDoNotCount) {
  World world;
  Node* g = world.CreateNode("g");
  auto* group = g->AddComponent<SortingGroup>();
  group->sortingOrder = 10;
  // If the disabled group still counted, its order 10 would put the child after "other", whose
  // order is 1.
  group->SetEnabled(false);
  Node* child = world.CreateNode("child", g);
  auto* r = child->AddComponent<SpriteRenderer>();
  r->sprite = CreateSprite(Texture::FromFile("c", Texture::Kind::Svg, 4, 4));
  Node* other = world.CreateNode("other");
  auto* o = other->AddComponent<SpriteRenderer>();
  o->sprite = CreateSprite(Texture::FromFile("o", Texture::Kind::Svg, 4, 4));
  o->sortingOrder = 1;
  DrawFrame frame;
  CollectDraws(world, frame);
  ASSERT_EQ(frame.items.size(), 2u);
  // Without its group the child sorts by its own order 0, behind "other".
  EXPECT_TRUE(DrawsBefore(frame.items[0].path, frame.items[1].path));
  o->SetEnabled(false);
  // The same frame is filled again. One item, not three, shows that CollectDraws starts afresh
  // instead of appending.
  CollectDraws(world, frame);
  EXPECT_EQ(frame.items.size(), 1u);
}

TEST(DrawOrder, AChainAHundredThousandDeepIsCollectedWithItsGroup) {
  // 256 KiB over 100,000 nodes is under 3 bytes per node, so a walk that recursed once per level
  // would overflow. The world is also built and destroyed inside the lambda, which puts both under
  // the same limit.
  test::RunOnSmallStack(256 * 1024, [] {
    World world;
    Node* top = world.CreateNode("top");
    top->AddComponent<SortingGroup>()->sortingOrder = 3;
    Node* leaf = top;
    for (int i = 1; i < 100000; ++i) leaf = world.CreateNode("link", leaf);
    auto* r = leaf->AddComponent<SpriteRenderer>();
    r->sprite = CreateSprite(Texture::FromFile("leaf", Texture::Kind::Svg, 4, 4));
    Node* after = world.CreateNode("after");
    after->AddComponent<SpriteRenderer>()->sprite =
        CreateSprite(Texture::FromFile("after", Texture::Kind::Svg, 4, 4));
    DrawFrame frame;
    CollectDraws(world, frame);
    ASSERT_EQ(frame.items.size(), 2u);
    // One key comes from the group and one from the renderer. The plain links between them add
    // nothing, or the depth would grow with the chain.
    EXPECT_EQ(frame.items[0].path.depth, 2) << "the leaf sorts inside the top's group";
    EXPECT_EQ(frame.items[0].path.keys[0].order, 3);
    EXPECT_EQ(frame.items[1].path.depth, 1) << "the group ends with its subtree";
  });
}

}  // namespace
}  // namespace tt
