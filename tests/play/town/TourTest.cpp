#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
  // The tour as shipped, with the files it includes, its screenshots sent to the scratch
  // folder.
  for (const auto& entry : fs::recursive_directory_iterator("content/scripts")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::stringstream script;
    script << in.rdbuf();
    std::string text = script.str();
    const std::string shots = (dir / "shot_").string();
    for (size_t at = text.find("tour/"); at != std::string::npos; at = text.find("tour/", at))
      text.replace(at, 5, shots), at += shots.size();
    auto copy = dir / "scripts" / fs::relative(entry.path(), "content/scripts");
    fs::create_directories(copy.parent_path());
    std::ofstream(copy) << text;
  }
  auto r = test::RunToytown("--headless --prefs " + (dir / "prefs.json").string() + " --script " +
                            (dir / "scripts/tour.txt").string() + " --dump " +
                            (dir / "dump.json").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;

  // The places the tour visits: the town's roots with a street door, in the town's order.
  std::ifstream dumpFile(dir / "dump.json");
  json dump = json::parse(dumpFile);
  std::vector<std::string> places;
  for (const json& node : dump["nodes"])
    if (node["parent"].is_null())
      for (const json& c : node["components"])
        if (c["type"] == "Place" && !c["fields"]["Door"].is_null())
          places.push_back(node["path"].get<std::string>());
  ASSERT_FALSE(places.empty());

  // One picture per place, each showing something (not one flat colour), and so does every
  // other picture a place's own visit adds.
  std::set<std::string> shots = {"01_title", "02_loading", "03_street", "04_street_again"};
  for (size_t i = 0; i < places.size(); ++i) {
    std::string number = std::to_string(i + 1);
    if (number.size() < 2) number.insert(0, "0");
    shots.insert("places/" + number + "_" + places[i]);
  }
  for (const auto& png : fs::directory_iterator(dir / "shot_places"))
    shots.insert("places/" + png.path().stem().string());
  for (const std::string& shot : shots) {
    SCOPED_TRACE(shot);
    auto img = test::ReadPng(dir / ("shot_" + shot + ".png"));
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

  EXPECT_TRUE(test::NodeAt(dump, "Run")["active"].get<bool>());
  for (const std::string& place : places)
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
