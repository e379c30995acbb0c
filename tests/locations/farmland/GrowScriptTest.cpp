#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/AppRun.h"

// The farmland played through the real town: scripts/grow.txt enters from the street,
// sows the first bed with the corn bag, waters and fertilises it, picks every piece and
// sows the bed again.

namespace tt::test {
namespace {

using nlohmann::json;

TEST(GrowScript, ACornCropGrowsFromSowingToHarvestAndItsBedIsSownAgain) {
  auto dir = ScratchDir("farmland_grow");
  json dump = PlayScript("Main", "tests/locations/farmland/scripts/grow.txt", "out/farmland/", dir);
  int picked = 0;
  for (const auto& n : dump["nodes"])
    if (n["path"] == "Farmland/Ground/harvest" && n["sprite"] == "farmland/produce/ym") ++picked;
  EXPECT_EQ(picked, 3) << "every piece was picked and fell beside the field";
  EXPECT_FALSE(NodeAt(dump, "Farmland/Ground/Seed_ym").is_null()) << "the bag outlives its harvest";
  EXPECT_EQ(NodeAt(dump, "Farmland/field/bed0/Seed_ym/harvest")["active"], false);
  EXPECT_EQ(NodeAt(dump, "Farmland/field/bed0/Seed_ym/stage2")["active"], false);
  EXPECT_EQ(NodeAt(dump, "Farmland/field/bed0/Seed_ym/stage0")["active"], true) << "sown again";
  for (const char* shot : {"sown.png", "ripe.png", "picked.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / shot));
}

}  // namespace
}  // namespace tt::test
