/*
 * Checks the device facts the engine reports (language, model, clock and screen size) and the
 * preferences folder SDL supplies. Device gets a fake back end, a Settings object or null for
 * either, so the tests control its sources. Some tests change environment variables, which the
 * whole process shares, and put them back or clear them before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/engine/platform/PlatformFixtures.h"

namespace tt::test {
namespace {

TEST(Device, LanguageComesFromTheFirstPreferredLocaleUnlessOverridden) {
  // Both separators and either letter case are accepted, an empty entry is skipped, and an empty
  // list gives "en".
  struct Case {
    std::vector<std::string> locales;
    std::string language;
  } cases[] = {
      {{"zh-CN", "en"}, "zh"}, {{"en_GB"}, "en"}, {{"ZH"}, "zh"}, {{}, "en"}, {{"", "fr"}, "fr"}};
  for (auto& c : cases) {
    FakeBackend backend;
    backend.locales = c.locales;
    Device d(&backend, nullptr);
    EXPECT_EQ(d.systemLanguage(), c.language);
    EXPECT_EQ(d.IsChinese(), c.language == "zh");
    d.systemLanguage();
    // Three questions were asked by now, so the count of 1 shows the answer is kept.
    EXPECT_EQ(backend.localeCalls, 1) << "the locales are asked once";
  }
  FakeBackend zh;
  zh.locales = {"zh-TW"};
  Device d(&zh, nullptr);
  EXPECT_TRUE(d.SetLanguageOverride("en"));
  EXPECT_FALSE(d.IsChinese());
  LogCapture log;
  // A refused language leaves the earlier override "en" in place rather than going back to the
  // locale.
  EXPECT_FALSE(d.SetLanguageOverride("de"));
  EXPECT_EQ(d.systemLanguage(), "en");
}

TEST(Device, ModelFromEnvironmentThenSettingThenDesktop) {
  Settings s;
  TempDir dir;
  // An empty setting counts as no model, so "desktop" is the answer.
  dir.Write("settings.json", R"({"device_model": ""})");
  ASSERT_TRUE(s.LoadDefaults(dir.path() / "settings.json"));
  // A variable left over from outside would win over the setting.
  unsetenv("TOYTOWN_DEVICE_MODEL");
  Device d(nullptr, &s);
  EXPECT_EQ(d.model(), "desktop");
  s.Set("device_model", "HUAWEI MatePad", "test");
  EXPECT_EQ(d.model(), "HUAWEI MatePad");
  setenv("TOYTOWN_DEVICE_MODEL", "Pixel 7", 1);
  EXPECT_EQ(d.model(), "Pixel 7");
  unsetenv("TOYTOWN_DEVICE_MODEL");
}

TEST(Device, ClockIsInjectedAndBrokenIntoFields) {
  Device d(nullptr, nullptr);
  // 2024-02-29 23:30:15 UTC, a Thursday.
  d.SetClock([] { return std::chrono::system_clock::from_time_t(1709249415); });
  DateTime utc = d.UtcNow();
  EXPECT_EQ(utc.year, 2024);
  EXPECT_EQ(utc.month, 2);
  EXPECT_EQ(utc.day, 29);
  EXPECT_EQ(utc.hour, 23);
  EXPECT_EQ(utc.minute, 30);
  EXPECT_EQ(utc.second, 15);
  EXPECT_EQ(utc.dayOfWeek, 4);
  const char* oldTz = std::getenv("TZ");
  // The value is copied because later setenv calls may invalidate the pointer from getenv.
  std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "Asia/Shanghai", 1);
  // The C library takes up the changed TZ here. Shanghai is eight hours ahead, so 23:30 on 29
  // February becomes 07:30 on 1 March.
  tzset();
  DateTime local = d.LocalNow();
  EXPECT_EQ(local.month, 3);
  EXPECT_EQ(local.day, 1);
  EXPECT_EQ(local.hour, 7);
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(Device, ScreenSizeRefusesNonsense) {
  Device d(nullptr, nullptr);
  EXPECT_EQ(d.screenWidth(), 1920);
  d.SetScreenSize(2400, 1080);
  LogCapture log;
  d.SetScreenSize(0, 100);
  // The bad width refuses the whole call, so the height stays 1080 and does not become 100.
  EXPECT_EQ(d.screenWidth(), 2400);
  EXPECT_EQ(d.screenHeight(), 1080);
}

TEST(SdlPlatform, PrefPathIsCreatedUnderTheUserDataFolder) {
  TempDir dir;
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  SdlPlatform sdl;
  std::string path = sdl.PrefPath(kPrefOrg, kPrefApp);
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  // The variable is already restored here, so a failed assertion cannot leave it changed for later
  // tests.
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), '/');
  EXPECT_EQ(path.rfind(dir.path().string(), 0), 0u) << path;
  EXPECT_TRUE(std::filesystem::is_directory(path));
  sdl.PreferredLocales();  // answers without a window
}

}  // namespace
}  // namespace tt::test
