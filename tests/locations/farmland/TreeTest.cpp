/*
 * Exercises two plants that fill child slots with things over simulated time: a fruit tree that
 * regrows after picking, and a starting-point tree. MakeTree builds the tree with its slots first
 * and a leaf armature last, and supplies a Template that makes each fruit through the farm
 * fixture. A test then advances frames or seconds, picks by moving fruit out of the slots, and
 * reads the result from Hanging, the sprites or the log. The waits are placed just before and just
 * after a growth moment, so they depend on the plants' timing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"
#include "locations/farmland/StartPointTree.h"
#include "locations/farmland/Tree.h"
#include "tests/locations/farmland/FarmlandFixture.h"

namespace tt::test {
namespace {

/// A tree of `slots` fruit slots and a leaf armature as its last child.
Tree* MakeTree(Farm& t, int slots, std::vector<std::shared_ptr<Sprite>> kinds, bool random) {
  World::BuildScope scope(t.w);
  Node* n = t.w.CreateNode("tree", t.home);
  for (int i = 0; i < slots; ++i) t.w.CreateNode("slot", n)->SetLocalPosition({i * 0.6f, 2, 0});
  // The leaf has to be created after the slots: PickAll treats the last child as the leaf and
  // every earlier child as a slot.
  Node* leafNode = t.w.CreateNode("leaf", n);
  t.w.CreateNode("hat", leafNode);  // the test armature's slot
  Armature* leaf = MakeArmature(leafNode, {"rustle"});
  leaf->animationName = "rustle";
  auto* tree = n->AddComponent<Tree>();
  tree->FruitSprites = std::move(kinds);
  tree->FruitSprite = BlankSprite(0.5f, 0.5f, "plain");
  tree->random = random;
  tree->Leaf = leaf;
  // The lambda holds the fixture by reference, so the tree must not call its Template after the
  // Farm is gone.
  tree->Template = [&t](Vec3 p, Quat, Node* parent) {
    return t.Thing({"fruit", ObjType::food, p, {0.5f, 0.5f}, parent})->node();
  };
  return tree;
}

// Reads the first slot only and needs a fruit hanging there; call it after growth, not straight
// after PickAll.
std::shared_ptr<Sprite> KindOf(Tree& tree) {
  return tree.node()->GetChild(0)->GetChild(0)->GetComponent<SpriteRenderer>()->sprite;
}

void PickAll(Farm& t, Tree& tree) {
  // Stopping one child short leaves the leaf's own "hat" child in place. With 3 slots there are 4
  // children, so i runs from 0 to 2.
  for (int i = 0; i + 1 < tree.node()->childCount(); ++i)
    while (tree.node()->GetChild(i)->childCount() > 0)
      tree.node()->GetChild(i)->GetChild(0)->SetParent(t.home);
}

TEST(Tree, FruitGrowsSlotBySlotRustlesAtEachPickAndRegrowsASecondAfterTheLast) {
  Farm t;
  Tree* tree = MakeTree(t, 3, {}, false);
  t.Frames(1);
  EXPECT_EQ(tree->Hanging(), 1);
  t.Seconds(1.2f);
  EXPECT_EQ(tree->Hanging(), 3);
  Node* first = tree->node()->GetChild(0)->GetChild(0);
  EXPECT_NEAR(first->localScale().x, 1, 1e-4);
  EXPECT_EQ(KindOf(*tree), tree->FruitSprite);
  tree->OnClick();  // a tree with fruit grows nothing more
  t.Frames(1);
  EXPECT_EQ(tree->Hanging(), 3);

  first->SetParent(t.home);
  t.Frames(1);
  EXPECT_TRUE(tree->Leaf->animation.isPlaying());
  EXPECT_EQ(tree->count, 2);
  PickAll(t, *tree);
  // The two waits straddle the one-second regrowth: nothing at 0.9 s, the first fruit by 1.1 s.
  t.Seconds(0.9f);
  EXPECT_EQ(tree->Hanging(), 0);
  t.Seconds(0.2f);
  EXPECT_EQ(tree->Hanging(), 1);
}

TEST(Tree, ARandomTreeNeverGrowsTheSameKindTwiceInARow) {
  for (int kinds : {2, 3}) {
    Farm t;
    // A fixed seed makes the sequence of kinds repeatable, so a failing crop number can be
    // reproduced.
    Random::Seed(7);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < kinds; ++i)
      sprites.push_back(BlankSprite(0.5f, 0.5f, "kind" + std::to_string(i)));
    Tree* tree = MakeTree(t, 1, sprites, true);
    t.Frames(1);
    std::set<Sprite*> seen;
    auto last = KindOf(*tree);
    seen.insert(last.get());
    for (int crop = 0; crop < 30; ++crop) {
      PickAll(t, *tree);
      t.Seconds(1.1f);
      ASSERT_EQ(tree->Hanging(), 1);
      auto now = KindOf(*tree);
      EXPECT_NE(now, last) << "crop " << crop;
      seen.insert(now.get());
      last = now;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), kinds);  // every kind comes up
  }
}

TEST(Tree, ARandomTreeWithOneKindSaysSoOnceAndStillGrows) {
  Farm t;
  auto only = BlankSprite(0.5f, 0.5f, "only");
  Tree* tree = MakeTree(t, 2, {only}, true);
  t.Frames(1);
  EXPECT_TRUE(t.log.Contains("Error:FruitSprites.Count<2", LogLevel::Error));
  for (int crop = 0; crop < 3; ++crop) {
    t.Seconds(0.6f);
    ASSERT_EQ(tree->Hanging(), 2);
    EXPECT_EQ(KindOf(*tree), only);
    PickAll(t, *tree);
    t.Seconds(1.1f);
  }
  int said = 0;
  // Adds one for each log line naming FruitSprites, so a message repeated with every crop would
  // push the total above 1.
  for (const auto& line : t.log.lines())
    said += line.text.find("FruitSprites") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST(StartPointTree, FillsItsSlotsInOrderOneEveryThreeTenthsOfASecond) {
  Farm t;
  Node* n;
  {
    World::BuildScope scope(t.w);
    n = t.w.CreateNode("vase", t.home);
    for (int i = 0; i < 3; ++i) t.w.CreateNode("slot", n)->SetLocalPosition({i * 0.3f, 1, 0});
    n->AddComponent<StartPointTree>()->Template = [&t](Vec3 p, Quat, Node* parent) {
      return t.Thing({"tulip", ObjType::other, p, {0.3f, 0.6f}, parent})->node();
    };
  }
  auto filled = [n] {
    std::string s;
    for (int i = 0; i < n->childCount(); ++i) s += n->GetChild(i)->childCount() ? '1' : '0';
    return s;
  };
  // With one fill every 0.3 s, 0.25 s shows none, 0.35 s shows one, and 1.05 s is past the third
  // fill at 0.9 s.
  t.Seconds(0.25f);
  EXPECT_EQ(filled(), "000");
  t.Seconds(0.1f);
  EXPECT_EQ(filled(), "100");
  t.Seconds(0.7f);
  EXPECT_EQ(filled(), "111");
  // The third slot sits at 2 * 0.3 = 0.6, so the tulip must stand at its slot and not at the
  // vase's origin.
  EXPECT_NEAR(n->GetChild(2)->GetChild(0)->position().x, 0.6f, 1e-4);
}

}  // namespace
}  // namespace tt::test
