/*
 * Copies live node trees and prefabs and checks where the references and event bindings of the
 * copy point. A reference to a node inside the copied tree must move to the matching node of the
 * copy, and one that leads outside must stay. The later tests build prefabs within prefabs, where
 * an outer file overrides fields of an inner one. The fixture makes its database current first,
 * because Instantiate is called without one.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneManager.h"
#include "tests/engine/content/Fixtures.h"

namespace tt::test {
namespace {

class Instancing : public ::testing::Test {
 protected:
  Instancing() : db(dir.root()) {
    db.MakeCurrent();
    world.Get<SceneManager>().SetAssets(&db);
  }
  // Construction runs in this order: db needs the folder, and the world is destroyed before both.
  ContentDir dir;
  AssetDatabase db;
  World world;
};

TEST_F(Instancing, LiveCopyRemapsInsideReferencesAndKeepsOutsideOnes) {
  Node* outside = world.CreateNode("outside");

  Node* original = world.CreateNode("cow");
  original->SetPosition({3, 4, 0});
  Node* head = world.CreateNode("head", original);
  auto* inner = head->AddComponent<Receiver>();
  inner->label = "moo";
  auto* probe = original->AddComponent<Probe>();
  probe->target = head;
  probe->receiver = inner;
  // Remapping has to reach records in a list: the first entry points inside the cow, the second
  // outside it.
  probe->spots = {{"in", head}, {"out", outside}};
  probe->text = "copied";
  probe->spot = {"far", outside};

  Node* copy = Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "cow(Clone)");
  EXPECT_EQ(copy->position(), Vec3(3, 4, 0));
  auto* cp = copy->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  Node* copyHead = copy->Find("head");
  ASSERT_NE(copyHead, nullptr);
  EXPECT_EQ(cp->text, "copied");
  EXPECT_EQ(cp->target.get(), copyHead);
  EXPECT_EQ(cp->receiver.get(), copyHead->GetComponent<Receiver>());
  EXPECT_EQ(cp->spots[0].StartParent.get(), copyHead);
  EXPECT_EQ(cp->spots[1].StartParent.get(), outside);
  EXPECT_EQ(cp->spot.StartParent.get(), outside);
  // Awake ran inside the call, after the fields were set.
  EXPECT_EQ(copyHead->GetComponent<Receiver>()->labelAtAwake, "moo");
  EXPECT_EQ(original->GetComponent<Probe>()->target.get(), head);
}

TEST_F(Instancing, PrefabBindingsInsideAreRemappedOutsideKept) {
  // Paths in a prefab start at its root, so "egg" is the child of hen both as a field and as a
  // binding target.
  dir.Write("prefabs/hen.json", R"({"root": {"name": "hen",
    "components": [{"type": "Probe", "fields": {
      "target": "egg",
      "OnHit": [{"target": "egg", "component": "Receiver", "method": "Say", "arg": "laid"}]}}],
    "children": [{"name": "egg", "components": [{"type": "Receiver", "fields": {"label": "e"}}]}]}})");
  auto prefab = db.Load<Prefab>("hen");
  ASSERT_NE(prefab, nullptr);
  Node* parent = world.CreateNode("barn");
  parent->SetPosition({10, 0, 0});
  // The given position is in world space: below the barn at x 10 the hen gets local x -9. The live
  // copy on the next line keeps that local position.
  Node* a = Instantiate(*prefab, Vec3(1, 2, 0), Quat(), parent);
  Node* b = Instantiate(*a, parent);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_EQ(a->position(), Vec3(1, 2, 0));
  EXPECT_EQ(b->localPosition(), a->localPosition());
  EXPECT_EQ(a->Find("egg")->GetComponent<Receiver>()->labelAtAwake, "e");

  // One call against two tells the eggs apart: a binding still aimed at the first egg would log
  // three calls there and none on the other.
  a->GetComponent<Probe>()->OnHit.Invoke();
  b->GetComponent<Probe>()->OnHit.Invoke();
  b->GetComponent<Probe>()->OnHit.Invoke();
  EXPECT_EQ(a->Find("egg")->GetComponent<Receiver>()->calls, std::vector<std::string>{"Say:laid"});
  EXPECT_EQ(b->Find("egg")->GetComponent<Receiver>()->calls,
            (std::vector<std::string>{"Say:laid", "Say:laid"}));
  EXPECT_EQ(b->GetComponent<Probe>()->target.get(), b->Find("egg"));
}

TEST_F(Instancing, NestedPrefabInstancesTakeOverrides) {
  // The target "." is the root of the face prefab, not the mouth that holds the field.
  dir.Write("prefabs/face.json", R"({"root": {"name": "face",
    "components": [{"type": "Receiver", "fields": {"label": "plain"}}],
    "children": [{"name": "mouth", "components": [{"type": "Probe", "fields": {"count": 1, "target": "."}}]}]}})");
  // Replaces the count of 1 inside face with 5 for instances of pig.
  dir.Write("prefabs/pig.json", R"({"root": {"name": "pig", "children": [
    {"prefab": "face", "name": "head", "position": [0, 2, 0],
     "overrides": [{"path": "mouth", "components": {"Probe": {"count": 5}}}]}]}})");
  // Scene overrides go through two prefab levels, by paths below the instance. Unlike "." above,
  // the target "pig2" is a path in the scene.
  dir.Write("scenes/Farm.json", R"({"roots": [
    {"prefab": "pig", "name": "pig1"},
    {"prefab": "pig", "name": "pig2", "tag": "Car",
     "overrides": [{"path": "head", "components": {"Receiver": {"label": "happy"}}},
                   {"path": "head/mouth", "active": false,
                    "components": {"Probe": {"target": "pig2"}}}],
     "children": [{"name": "hat"}]}]})");
  ASSERT_NE(world.Get<SceneManager>().LoadSceneNow("Farm"), nullptr);
  Node* pig1 = world.Find("pig1");
  Node* pig2 = world.Find("pig2");
  ASSERT_TRUE(pig1 && pig2);
  EXPECT_EQ(pig1->Find("head")->localPosition(), Vec3(0, 2, 0));
  // The overrides on pig2 must not leak into its sibling.
  EXPECT_EQ(pig1->Find("head")->GetComponent<Receiver>()->label, "plain");
  EXPECT_EQ(pig1->Find("head/mouth")->GetComponent<Probe>()->count, 5);
  // Paths inside a prefab stay relative to that prefab's own root.
  EXPECT_EQ(pig1->Find("head/mouth")->GetComponent<Probe>()->target.get(), pig1->Find("head"));
  EXPECT_EQ(pig2->tag(), "Car");
  EXPECT_EQ(pig2->Find("head")->GetComponent<Receiver>()->label, "happy");
  EXPECT_FALSE(pig2->Find("head/mouth")->activeSelf());
  EXPECT_EQ(pig2->Find("head/mouth")->GetComponent<Probe>()->target.get(), pig2);
  EXPECT_NE(pig2->Find("hat"), nullptr);
}

// The nested entry is dropped and reported, so building ends with a lone root and does not recurse
// forever.
TEST_F(Instancing, APrefabThatContainsItselfIsRefused) {
  dir.Write("prefabs/loop.json", R"({"root": {"name": "loop", "children": [{"prefab": "loop"}]}})");
  LogCapture log;
  Node* n = Instantiate(*db.Load<Prefab>("loop"));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->childCount(), 0);
  EXPECT_TRUE(log.Contains("the prefab \"loop\" contains itself", LogLevel::Error));
}

}  // namespace
}  // namespace tt::test
