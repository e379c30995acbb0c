#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "locations/farmland/Flower.h"
#include "locations/farmland/Tree.h"
#include "tests/locations/farmland/ScriptedTown.h"

// The farmland played through the real town: scripts/grow.txt enters from the street,
// sows the first bed with the corn bag, waters and fertilises it, picks every piece, sows
// the bed again, then picks every apple off the apple tree into the basket, and the tree
// grows a new crop.

namespace tt::test {
namespace {

/// How many things under `root` draw `sprite`.
int Drawing(Node* root, const std::string& sprite) {
  int n = 0;
  root->Walk([&](Node* part) {
    auto* sr = part->GetComponent<SpriteRenderer>();
    if (sr && sr->sprite && sr->sprite->name == sprite) ++n;
    return true;
  });
  return n;
}

TEST(GrowScript, ACornCropGrowsToItsHarvestTheBedIsSownAgainAndTheAppleTreeIsPickedBare) {
  ScriptedTown t;
  Node* tree = t.Find("Farmland/field/apple_tree");
  int leastOnTree = 5;
  t.Play("tests/locations/farmland/scripts/grow.txt",
         [&] { leastOnTree = std::min(leastOnTree, Drawing(tree, "farmland/fruit/apple")); });

  Node* ground = t.Find("Farmland/Ground");
  int picked = 0;
  for (const auto& c : ground->children())
    if (c->name() == "harvest" && Drawing(c.get(), "farmland/produce/ym") == 1) ++picked;
  EXPECT_EQ(picked, 3) << "every piece was picked and fell beside the field";
  EXPECT_TRUE(ground->Find("Seed_ym")) << "the bag outlives its harvest";
  Node* crop = t.Find("Farmland/field/bed0/Seed_ym");
  EXPECT_FALSE(crop->Find("harvest")->activeSelf());
  EXPECT_FALSE(crop->Find("stage2")->activeSelf());
  EXPECT_TRUE(crop->Find("stage0")->activeSelf()) << "sown again";

  EXPECT_EQ(leastOnTree, 0) << "every apple was picked";
  EXPECT_EQ(Drawing(t.Find("Farmland/things/Basket"), "farmland/fruit/apple") +
                Drawing(ground, "farmland/fruit/apple"),
            5)
      << "the picked apples lie in the basket or beside it";
  EXPECT_EQ(Drawing(tree, "farmland/fruit/apple"), 5) << "a new crop on every slot";
  for (const auto& line : t.log.lines())
    if (line.level >= LogLevel::Error) ADD_FAILURE() << line.text;
}

// A trip to the street and back leaves the field as it was: the ripe corn keeps its three
// pieces, the apple tree left half grown finishes its crop.
TEST(GrowScript, AVisitToTheStreetLeavesARipeCropAndAGrowingTreeAsTheyWere) {
  ScriptedTown t;
  t.Play("tests/locations/farmland/scripts/visit.txt");
  auto* tree = t.Find("Farmland/field/apple_tree")->GetComponent<Tree>();
  while (tree->Hanging() < 2) t.Frames(1);
  ASSERT_LT(tree->Hanging(), 5) << "still growing";
  Node* back = t.Find("Farmland/Back");
  t.Tap(back->position());
  t.Seconds(6);
  ASSERT_TRUE(t.Find("Run")->activeSelf());
  t.Tap(t.Find("Run/entrances/Door_Farmland")->position() + Vec3{0, 1.6f, 0});
  t.Seconds(6);
  ASSERT_TRUE(t.Find("Farmland")->activeSelf());

  auto* set = t.Find("Farmland/field/bed0/Seed_ym/harvest")->GetComponent<Flower>();
  EXPECT_TRUE(set->node()->activeInHierarchy()) << "the corn is still ripe";
  for (const auto& point : set->pos) EXPECT_EQ(point->childCount(), 1) << point->name();
  EXPECT_EQ(tree->Hanging(), 5) << "the tree grew the rest of its crop";
  for (const auto& line : t.log.lines())
    if (line.level >= LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace tt::test
