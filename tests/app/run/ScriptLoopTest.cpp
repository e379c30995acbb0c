#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "tests/support/AppRun.h"

// A loop over the places and steps that count from the step before: a place added to the
// town is visited without renumbering anything, and a place's own visit file joins in.

namespace tt::app {
namespace {

struct Laid {
  int frame;
  ScriptStep::Kind kind;
  std::string what;  // the file of a screenshot, the node of a tap
};

std::vector<Laid> Of(const std::vector<ScriptStep>& steps) {
  std::vector<Laid> out;
  for (const ScriptStep& s : steps)
    out.push_back({s.frame, s.kind, s.kind == ScriptStep::Kind::Tap ? s.from : s.file});
  return out;
}

void ExpectLaid(const std::vector<ScriptStep>& steps, const std::vector<Laid>& expected) {
  auto laid = Of(steps);
  ASSERT_EQ(laid.size(), expected.size());
  for (size_t i = 0; i < laid.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(laid[i].frame, expected[i].frame);
    EXPECT_EQ(laid[i].kind, expected[i].kind);
    EXPECT_EQ(laid[i].what, expected[i].what);
  }
}

TEST(ScriptLoop, EachPlaceIsVisitedInTurnAndWhatFollowsCountsFromTheLastVisit) {
  auto dir = test::ScratchDir("script_loop");
  std::ofstream(dir / "Pond.txt")
      << "# the pond's own visit\nafter 5 screenshot {n}_{place}_fish.png\n";
  const char* text =
      "at 10 screenshot street.png\n"
      "each place\n"
      "after 20 tap {door}\n"
      "after 100 screenshot {n}_{place}.png\n"
      "include {place}.txt\n"
      "after 3 wait\n"
      "end\n"
      "after 7 screenshot again.png\n";
  std::string error;
  auto steps = ParseScript(text, error, dir.string());
  ASSERT_TRUE(steps) << error;
  // Before the town is there, the loop waits where it begins.
  using K = ScriptStep::Kind;
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].kind, K::Screenshot);
  EXPECT_EQ((*steps)[1].kind, K::EachPlace);
  EXPECT_EQ((*steps)[1].frame, 10);

  const std::vector<ScriptPlace> places = {{"Home", "Run/entrances/Door_Home", 1},
                                           {"Pond", "Run/entrances/Door Pond", 2}};
  auto laid = LayOutPlaces(*(*steps)[1].rest, 10, places, error);
  EXPECT_EQ(error, "");
  ExpectLaid(laid, {{30, K::Tap, "Run/entrances/Door_Home"},
                    {130, K::Screenshot, "01_Home.png"},
                    {133, K::Wait, ""},
                    {153, K::Tap, "Run/entrances/Door Pond"},
                    {253, K::Screenshot, "02_Pond.png"},
                    {258, K::Screenshot, "02_Pond_fish.png"},
                    {261, K::Wait, ""},
                    {268, K::Screenshot, "again.png"}});
  // No place: what follows the loop starts where the loop began.
  ExpectLaid(LayOutPlaces(*(*steps)[1].rest, 10, {}, error), {{17, K::Screenshot, "again.png"}});
}

TEST(ScriptLoop, LinesThatCannotBeLaidOutAreRefusedBeforeThePlayStarts) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"each place\nat 5 wait\nend\n", "line 2: in and after a loop over the places, steps count"},
      {"each place\nafter 5 wait\nend\nat 9 wait\n", "line 4: in and after a loop"},
      {"each place\neach place\nend\nend\n", "line 2: a loop over the places holds no other"},
      {"each place\nafter 1 jump\nend\n", "line 2: unknown command 'jump'"},
      {"include other.txt\n", "include needs the script to be read from a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace tt::app
