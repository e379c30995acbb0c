/*
 * Checks settings built up in layers: defaults from one file, then a user file, then name=value
 * pairs from the command line, with the later layer winning. A faulty user file is reported in the
 * log and by a false result, while the defaults stay usable. Secret values must not show up in the
 * log.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "tests/engine/platform/PlatformFixtures.h"

namespace tt::test {
namespace {

TEST(Settings, ProjectDefaultsAreAllEmpty) {
  Settings s;
  // The path is relative, so the test needs a working directory that contains content/.
  ASSERT_TRUE(s.LoadDefaults("content/settings.json"));
  for (const char* key :
       {"store_id", "developer_page", "app_info_endpoint", "alert_plugin_class", "analytics_key"}) {
    EXPECT_TRUE(s.Has(key)) << key;
    EXPECT_EQ(s.Get(key), "") << key;
  }
}

TEST(Settings, UserFileThenCommandLineOverrideAndSecretsStayOutOfLogs) {
  TempDir dir;
  dir.Write("defaults.json", R"({"store_id": "", "analytics_key": "", "app_info_endpoint": "a"})");
  dir.Write("user.json", R"({"store_id": "com.example.town", "analytics_key": "SECRET-1",
                             "analitycs_key": "SECRET-2"})");
  Settings s;
  ASSERT_TRUE(s.LoadDefaults(dir.path() / "defaults.json"));
  LogCapture log;
  // False does not mean that nothing was applied: store_id from this file still takes effect
  // below. A file that does not exist counts as success.
  EXPECT_FALSE(s.LoadOverrides(dir.path() / "user.json"));  // one unknown name
  EXPECT_TRUE(s.LoadOverrides(dir.path() / "missing.json"));
  // Each --set takes the argument after it, and the others come back in their order. analytics_key
  // has gone from SECRET-1 to SECRET-3 by then.
  auto rest = s.ApplyArguments({"--headless", "--set", "analytics_key=SECRET-3", "--set",
                                "app_info_endpoint=http://127.0.0.1:8080/info", "--frames", "3"});
  EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "--frames", "3"}));
  EXPECT_EQ(s.Get("store_id"), "com.example.town");
  EXPECT_EQ(s.Get("analytics_key"), "SECRET-3");
  EXPECT_EQ(s.Get("app_info_endpoint"), "http://127.0.0.1:8080/info");

  std::string described = s.Describe();
  // Logged so that the loop below searches the description too, along with the error about the
  // misspelt name, whose value SECRET-2 must stay out.
  Log::Info(described);
  EXPECT_NE(described.find("store_id=com.example.town"), std::string::npos);
  EXPECT_NE(described.find("analytics_key=(set, hidden)"), std::string::npos);
  for (auto& line : log.lines())
    EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
  EXPECT_TRUE(log.Contains("unknown setting \"analitycs_key\"", LogLevel::Error));
}

TEST(Settings, BrokenUserFileIsReportedAndIgnored) {
  struct Case {
    std::string bytes, reported;
  } cases[] = {
      {R"({"store_id": )", "user.json:1:"},
      {"{\"store_id\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "nests deeper than 64 levels"},
      {"{\"store_id\": \"" + std::string(2 << 20, 'x') + "\"}", "is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    TempDir dir;
    dir.Write("defaults.json", R"({"store_id": "x"})");
    dir.Write("user.json", c.bytes);
    Settings s;
    ASSERT_TRUE(s.LoadDefaults(dir.path() / "defaults.json"));
    LogCapture log;
    EXPECT_FALSE(s.LoadOverrides(dir.path() / "user.json"));
    EXPECT_EQ(s.Get("store_id"), "x");
    EXPECT_TRUE(log.Contains(c.reported, LogLevel::Error));
  }
}

}  // namespace
}  // namespace tt::test
