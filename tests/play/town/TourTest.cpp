#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/AppRun.h"
#include "tests/support/Pixels.h"

// The headless tour on the real content, through the real toytown binary: from the
// title's start control through "Loading" into the town, into every place from its
// street entrance and back with its back control, the tray opened in the farmland and
// a character pulled out.

namespace tt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(TownTour, FromTheTitleThroughEveryPlaceAndBackWithoutAnErrorLine) {
  auto dir = test::ScratchDir("town_tour");
  // The tour as shipped, its screenshots sent to the scratch folder.
  std::ifstream in("content/scripts/tour.txt");
  std::stringstream tour;
  tour << in.rdbuf();
  std::string text = tour.str();
  for (size_t at = text.find("tour/"); at != std::string::npos; at = text.find("tour/", at))
    text.replace(at, 5, (dir / "shot_").string()), at += (dir / "shot_").string().size();
  std::ofstream(dir / "tour.txt") << text;
  auto r =
      test::RunToytown("--headless --prefs " + (dir / "prefs.json").string() + " --script " +
                       (dir / "tour.txt").string() + " --dump " + (dir / "dump.json").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;

  // One picture per place, each showing something (not one flat colour).
  const char* shots[] = {"01_title",    "02_loading",       "03_street",      "04_home",
                         "05_farmland", "05_farmland_tray", "06_florist",     "07_mews",
                         "08_barton",   "09_windmill",      "10_street_again"};
  for (const char* shot : shots) {
    SCOPED_TRACE(shot);
    auto img = test::ReadPng(dir / ("shot_" + std::string(shot) + ".png"));
    ASSERT_GT(img.width, 0);
    std::set<uint32_t> colours;
    for (int y = 0; y < img.height; y += 16)
      for (int x = 0; x < img.width; x += 16) {
        Color c = img.At(x, y);
        colours.insert((uint32_t(c.r * 255) << 16) | (uint32_t(c.g * 255) << 8) |
                       uint32_t(c.b * 255));
      }
    EXPECT_GT(colours.size(), 8u);
  }

  // Back on the street: only its root shows, the tray is hidden with the cat seated again
  // (it was left standing in the farmland), and the launch was counted.
  std::ifstream dumpFile(dir / "dump.json");
  json dump = json::parse(dumpFile);
  EXPECT_TRUE(test::NodeAt(dump, "Run")["active"].get<bool>());
  for (const char* place : {"Home", "Farmland", "Florist", "Mews", "Barton", "Windmill"})
    EXPECT_FALSE(test::NodeAt(dump, place)["active"].get<bool>()) << place;
  json cat = test::NodeAt(dump, "Run/Main Camera/Canvas/Scroll View/Grid/mao");
  EXPECT_FALSE(cat.is_null());
  std::ifstream prefs(dir / "prefs.json");
  json keys = json::parse(prefs);
  EXPECT_EQ(keys["Count"], 1);
  EXPECT_TRUE(keys.contains("CamPos"));
}

}  // namespace
}  // namespace tt
