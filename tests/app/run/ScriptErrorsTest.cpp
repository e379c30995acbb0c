/*
 * Runs the program with broken scripts and options, and checks that it exits with code 2 and says
 * what was wrong. A table pairs each bad line with a fragment of its message, and the
 * parameterised test places that line in a small script of its own. The last test covers failures
 * that come from the command line.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/AppRun.h"

namespace tt {
namespace {

struct BadScript {
  const char* line;  // the third line of the script
  const char* says;  // part of the message
};

// The messages are matched as fragments, so their other wording may change freely. A new entry
// needs a line that is refused when it stands between the two good lines the test writes around
// it.
const BadScript kBad[] = {
    {"press 0 10 10", "'at <frame> <command>"},
    {"at ten down 0 10 10", "frame must be a whole number"},
    {"at -3 down 0 10 10", "frame must be a whole number"},
    {"at 4 jump 0 10 10", "unknown command 'jump'"},
    {"at 4 down 0 10", "down takes <finger>"},
    {"at 4 move x 10 10", "finger must be a whole number"},
    {"at 4 up 0 10 ten", "point must be two numbers"},
    {"at 4 down 0 planet 1 2", "down takes <finger> [world] <x> <y>"},
    {"at 4 screenshot", "screenshot takes one file"},
    {"at 4 drag ball", "drag takes"},
    {"at 4 drag ball sky 0", "drag's frames"},
    {"at 4 drag ball \"Main Camera", "a quote is not closed"},
    {"at 4 key space down", "unknown key 'space'"},
    {"at 4 cancel 0", "the mouse is not cancelled"},
    {"at 4 cancel 2 10 10", "cancel takes <finger>"},
    {"at 4", "'at <frame> <command>"},
    {"after ten down 0 10 10", "frame must be a whole number"},
    {"after 2", "'after <frames> <command>"},
    {"at 4 tap", "tap takes <nodePath>"},
    {"at 4 wait 3", "wait takes nothing"},
    {"each places", "a loop reads 'each place'"},
    {"each place", "'each place' has no 'end'"},
    {"end", "'end' without 'each place'"},
    {"include", "include takes one file name"},
    {"include nowhere.txt", "cannot read the included script nowhere.txt"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadScript. A failing case is then shown by its script line.
void PrintTo(const BadScript& b, std::ostream* os) { *os << '"' << b.line << '"'; }

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheLineAndFail) {
  auto dir = test::ScratchDir("script_errors");
  auto file = dir / "bad.txt";
  std::ofstream(file) << "# a comment, then a good line\nat 1 down 0 10 10\n"
                      << GetParam().line << "\nat 9 up 0 10 10\n";
  auto r = test::RunToytown("--headless --script " + file.string());
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("bad.txt: line 3: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptErrors, ::testing::ValuesIn(kBad));

TEST(ScriptErrorsOther, AMissingScriptOrABadOptionFails) {
  auto r = test::RunToytown("--headless --script /nonexistent/script.txt");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("cannot read the script /nonexistent/script.txt"), std::string::npos);
  r = test::RunToytown("--frames many");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("--frames needs a whole number"), std::string::npos);
  r = test::RunToytown("--lang fr");
  EXPECT_EQ(r.exitCode, 2);
  // These cover a missing height or width, a third number, zero sizes and a width that is too
  // large.
  for (const char* size : {"1920", "1920x", "x1080", "1920x1080x2", "0x0", "99999x720"}) {
    r = test::RunToytown(std::string("--headless --size ") + size);
    EXPECT_EQ(r.exitCode, 2) << size;
    EXPECT_NE(r.output.find("--size needs WIDTHxHEIGHT"), std::string::npos) << size;
  }
}

}  // namespace
}  // namespace tt
