#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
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

}  // namespace
}  // namespace tt::test
