/*
 * Checks a key-value store kept in one JSON file by changing keys through one store and opening
 * another on the same path to see what reached the disk. Some cases open the second while the
 * first still lives, so a change has to be written by the setter itself, not on destruction. The
 * rest cover writes that are cut short or fail, and files that are refused or still accepted on
 * opening.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"
#include "tests/engine/platform/PlatformFixtures.h"
#include "tests/support/SmallStack.h"

namespace tt::test {
namespace {

TEST(Prefs, KeysPersistAcrossRuns) {
  TempDir dir;
  FakeBackend backend;
  backend.folder = dir.path().string() + "/";
  auto file = Prefs::DefaultFile(backend);
  EXPECT_EQ(file, dir.path() / "prefs.json");
  {
    Prefs p(file);
    EXPECT_EQ(p.GetInt("Count"), 0);
    EXPECT_EQ(p.GetInt("Count", 7), 7);
    p.SetInt("Count", 1);
    p.SetString("CamPos", R"({"x":1.5,"y":0,"z":-10})");
  }
  Prefs again(file);
  EXPECT_EQ(again.GetInt("Count"), 1);
  EXPECT_EQ(again.GetString("CamPos"), R"({"x":1.5,"y":0,"z":-10})");
  // A key of the other type reads as the default.
  EXPECT_EQ(again.GetInt("CamPos", -1), -1);
  EXPECT_EQ(again.GetString("Count", "none"), "none");
  again.DeleteKey("Count");
  EXPECT_FALSE(Prefs(file).HasKey("Count"));
}

TEST(Prefs, AWriteInterruptedBeforeTheRenameKeepsTheOldValue) {
  TempDir dir;
  auto file = dir.path() / "prefs.json";
  Prefs(file).SetInt("Count", 1);
  // What a crash between writing the temporary file and renaming it leaves behind.
  dir.Write("prefs.json.tmp", R"({"Count": 2, "CamP)");
  // The half-written temporary file is ignored on opening: the count is 1 from prefs.json, not 2.
  // The next successful write leaves no temporary file behind.
  Prefs afterCrash(file);
  EXPECT_EQ(afterCrash.GetInt("Count"), 1);
  afterCrash.SetInt("Count", 2);
  EXPECT_EQ(Prefs(file).GetInt("Count"), 2);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json.tmp"));
}

TEST(Prefs, AFailedWriteLeavesTheFileAsItWas) {
  TempDir dir;
  auto file = dir.path() / "prefs.json";
  Prefs p(file);
  p.SetInt("Count", 1);
  std::string before = dir.Read("prefs.json");
  // The temporary file cannot be made: its name is taken by a folder.
  std::filesystem::create_directories(dir.path() / "prefs.json.tmp" / "x");
  // Starts before SetInt, since the setter already tries to write and may log the error before
  // Save does.
  LogCapture log;
  p.SetInt("Count", 5);
  EXPECT_FALSE(p.Save());
  EXPECT_TRUE(log.Contains("cannot write", LogLevel::Error));
  EXPECT_EQ(dir.Read("prefs.json"), before);
  EXPECT_EQ(p.GetInt("Count"), 5) << "the value stays in memory";
}

TEST(Prefs, AFileRefusedIsSetAsideOnceAndTheKeysStartFromDefaults) {
  const std::string deepArray =
      "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // deepArray and the last entry are well-formed objects, refused for their depth and their size:
  // 2 << 20 is 2,097,152 characters in one value. The byte string is given its length because it
  // begins with a zero, which would otherwise end it.
  const std::string cases[] = {"{\"Count\": 3,",
                               "not json",
                               "[1, 2]",
                               "",
                               std::string("\0\xff\x01", 3),
                               "\"just a string\"",
                               deepArray,
                               "{\"Count\": 3, \"CamPos\": \"" + std::string(2 << 20, 'x') + "\"}"};
  for (auto& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 40));
    TempDir dir;
    dir.Write("prefs.json", bytes);
    // Writing the keys back must not go a call a level, so a small stack does.
    RunOnSmallStack(256 * 1024, [&] {
      LogCapture log;
      Prefs p(dir.path() / "prefs.json");
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains("prefs file refused", LogLevel::Error));
      EXPECT_TRUE(log.Contains("set aside as \"prefs.json.refused\"", LogLevel::Error));
      EXPECT_EQ(p.GetInt("Count"), 0);
      // The refused bytes are already set aside, so this write gives prefs.json new content, which
      // the second store opens without an error.
      p.SetInt("Count", 4);
    });
    EXPECT_EQ(dir.Read("prefs.json.refused"), bytes) << "kept as it was";
    LogCapture later;
    Prefs next(dir.path() / "prefs.json");
    EXPECT_EQ(later.Count(LogLevel::Error), 0) << "reported once, not at every start";
    EXPECT_EQ(next.GetInt("Count"), 4);
  }
}

TEST(Prefs, AFileWithinTheBoundsIsRead) {
  TempDir dir;
  // 63 arrays inside the outer object make 64 levels, so a limit that refused 64 itself would fail
  // here.
  dir.Write("prefs.json", "{\"Count\": 2, \"a\": " + std::string(63, '[') + std::string(63, ']') +
                              ", \"CamPos\": \"" + std::string(1000, 'x') + "\"}");
  LogCapture log;
  Prefs p(dir.path() / "prefs.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(p.GetInt("Count"), 2);
  p.SetInt("Count", 3);
  EXPECT_EQ(Prefs(dir.path() / "prefs.json").GetInt("Count"), 3);
}

}  // namespace
}  // namespace tt::test
