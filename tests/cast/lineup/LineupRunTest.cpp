/*
 * Plays one whole run of the program, headless on the CastLineup scene with an input script, and
 * then checks what it left behind: the exit code, a picture and a JSON dump of the scene. Each
 * figure is looked up in the dump by node path, for its hat, its garment and the sprite on its
 * body.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "tests/support/AppRun.h"

namespace tt::test {
namespace {

// The numbers become node names: {"gou", 2, 1} expects yi2 under the figure and hat1 under its
// head.
struct Dressed {
  const char* kind;
  int garment;
  int hat;
};

// The lineup script, played by the real program, dresses every kind through its drags.
TEST(CastLineup, TheScriptPutsAGarmentAndAHatOnEveryKind) {
  auto dir = ScratchDir("cast_lineup");
  auto dumpFile = dir / "dump.json";
  AppResult run =
      RunToytown("--headless --scene CastLineup --script tests/cast/scripts/lineup.txt --dump '" +
                 dumpFile.string() + "'");
  // A failed run stops here and shows its output, before the parse below, which throws on a
  // missing or malformed dump.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists("out/cast_lineup.png"));
  std::ifstream in(dumpFile);
  auto dump = nlohmann::json::parse(in);
  constexpr std::array<Dressed, 13> kLineup = {{{"houzi", 1, 0},
                                                {"gou", 2, 1},
                                                {"cjl", 3, 5},
                                                {"dx", 4, 3},
                                                {"huli", 5, 4},
                                                {"ls", 6, 2},
                                                {"lu", 7, 6},
                                                {"hm", 8, 8},
                                                {"mao", 9, 9},
                                                {"niao", 10, 17},
                                                {"shizi", 11, 16},
                                                {"tuzi", 12, 15},
                                                {"zhu", 13, 10}}};
  for (const Dressed& d : kLineup) {
    const std::string figure = std::string("CastLineup/") + d.kind;
    SCOPED_TRACE(figure);
    const std::string g = "yi" + std::to_string(d.garment);
    EXPECT_FALSE(NodeAt(dump, figure + "/tou/hat" + std::to_string(d.hat)).is_null())
        << "hat " << d.hat;
    auto worn = NodeAt(dump, figure + "/" + g);
    ASSERT_FALSE(worn.is_null()) << g;
    // The worn garment's own node stays under the figure, inactive; the body's clothing layer
    // shows piece 0 in its place.
    EXPECT_FALSE(worn["activeSelf"].get<bool>());
    EXPECT_EQ(NodeAt(dump, figure + "/shenti/yi")["sprite"], "yifu/" + g + "/" + g + "_0");
  }
}

}  // namespace
}  // namespace tt::test
