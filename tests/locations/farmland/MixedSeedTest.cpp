#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "locations/farmland/Container_Soil.h"
#include "tests/locations/farmland/ScriptedTown.h"

// The florist's three-colour seed reaches a farmland bed the way a child brings it:
// scripts/mixed_seed.txt mixes it in the florist, puts it into the cat's hand, leaves (the
// cat goes back into the tray with it), enters the farmland, takes the cat out of the tray
// there, sows the seed from its hand and cares for the bed until the crop is ripe. The
// script is played in-process on the real town (its screenshots are for a headless run of
// the game), and every place the seed passes through is recorded.

namespace tt::test {
namespace {

TEST(MixedSeed, ACharacterCarriesTheFloristsSeedIntoAFarmlandBedWhereItGrowsRipe) {
  ScriptedTown t;
  Ref<Node> seed;
  bool made = false;
  std::vector<std::string> road;  // the seed's parents, one entry per change
  t.Play("tests/locations/farmland/scripts/mixed_seed.txt", [&] {
    if (!made && (seed = t.Find("Florist/Ground/Seed_6"))) made = true;
    if (seed && seed->parent() && (road.empty() || road.back() != seed->parent()->Path()))
      road.push_back(seed->parent()->Path());
  });
  ASSERT_TRUE(made) << "the machine made the three-colour seed";

  const char* waypoints[] = {
      "Florist/Ground",
      "Florist/Ground/mao/zuoshou",
      "Run/Main Camera/Canvas/Scroll View/Grid/mao/zuoshou",
      "Farmland/Main Camera/Canvas/Scroll View/Grid/mao/zuoshou",
      "Farmland/Ground/mao/zuoshou",
      "Farmland/field/bed2",
  };
  size_t at = 0;
  for (const char* stop : waypoints) {
    while (at < road.size() && road[at] != stop) ++at;
    ASSERT_LT(at, road.size()) << "the seed never came to " << stop;
  }

  Node* bed = t.Find("Farmland/field/bed2");
  auto* soil = bed->GetComponent<Container_Soil>();
  EXPECT_EQ(soil->PlantName, "Seed_6");
  EXPECT_TRUE(soil->Have) << "ripe: the produce still hangs";
  ASSERT_TRUE(bed->Find("Seed_6/harvest")->activeSelf());
  for (const char* point : {"p0", "p1", "p2"}) {
    Node* hanging = bed->Find(std::string("Seed_6/harvest/") + point);
    ASSERT_EQ(hanging->childCount(), 1) << point;
    auto* sr = hanging->GetChild(0)->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sr && sr->sprite) << point;
    EXPECT_EQ(sr->sprite->name, "farmland/produce/flower_6") << point;
  }
  EXPECT_FALSE(seed) << "a single seed is used up at harvest";
  EXPECT_EQ(t.Find("Farmland/field/Seed_6")->parent(), t.Find("Farmland/field"))
      << "the farmland's own three-colour seed was not the one sown";
  EXPECT_EQ(t.Find("Farmland/Ground/mao")->root(), t.Find("Farmland"));
  for (const auto& line : t.log.lines())
    if (line.level >= LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace tt::test
