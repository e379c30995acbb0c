#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/AppRun.h"

// The florist played through the real town: scripts/bouquet_and_seed.txt enters from the
// street, ties a tulip and a daisy into a bouquet, lets a bluebell go onto a bluebell, and
// mixes blue, yellow and red into a seed.

namespace tt::test {
namespace {

using nlohmann::json;

TEST(ShopScript, FlowersTieIntoABouquetAndThreeColoursMixIntoTheSixthSeed) {
  auto dir = ScratchDir("florist_shop");
  json dump = PlayScript("Main", "tests/locations/florist/scripts/bouquet_and_seed.txt",
                         "out/florist/", dir);
  json bouquet = NodeAt(dump, "Florist/Ground/flower0");
  EXPECT_EQ(bouquet["sprite"], "florist/bouquet_1");
  json inside = NodeAt(dump, "Florist/Ground/flower0/flower1");
  EXPECT_EQ(inside["active"], false) << "the daisy travels hidden in the bouquet";
  EXPECT_EQ(NodeAt(dump, "Florist/Ground/flower2")["sprite"], "florist/flower_3")
      << "same kinds stay apart";
  EXPECT_EQ(NodeAt(dump, "Florist/shop/flower5")["active"], true);
  json seed = NodeAt(dump, "Florist/Ground/Seed_6");
  ASSERT_FALSE(seed.is_null()) << "the mixed seed dropped out and landed";
  EXPECT_EQ(seed["sprite"], "farmland/seeds/seed_6");
  EXPECT_EQ(NodeAt(dump, "Florist/shop/SeedMachine/liquor")["active"], false)
      << "the spin has ended";
  for (const char* shot : {"colours.png", "mixing.png", "seed.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / shot));
}

}  // namespace
}  // namespace tt::test
