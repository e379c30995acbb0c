#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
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
  std::ifstream in("tests/locations/florist/scripts/bouquet_and_seed.txt");
  std::stringstream script;
  script << in.rdbuf();
  std::ofstream(dir / "play.txt") << std::regex_replace(script.str(), std::regex("out/florist/"),
                                                        (dir / "").string());
  auto r = RunToytown("--headless --scene Main --script " + (dir / "play.txt").string() +
                      " --dump " + (dir / "dump.json").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;

  json dump = json::parse(std::ifstream(dir / "dump.json"));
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
