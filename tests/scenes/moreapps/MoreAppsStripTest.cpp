/*
 * Runs the title's strip of promoted apps against a local service that answers well or badly, and
 * checks which slots end up filled. Strip writes the settings and sets the screen before it adds
 * StartGame and both rows of slots, Run steps frames until the requests are done, and Shown and
 * AllAsDrawn then judge the slots. One case instead starts the whole game as a separate program
 * and reads its output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequests.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlPictureDecoder.h"
#include "engine/ui/Image.h"
#include "scenes/startup/StartGame.h"
#include "services/store/recommendApp.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/AppRun.h"
#include "tools/appinfo/LocalService.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

class NoPlatform : public PlatformBackend {
 public:
  std::string PrefPath(const std::string&, const std::string&) override { return {}; }
  std::vector<std::string> PreferredLocales() override { return {"en"}; }
};

/// The title's strip: four phone slots and five tablet slots, each drawn as the content
/// draws it (a grey tile) until its icon and the badge have both arrived.
struct Strip {
  fs::path dir;
  Settings settings;
  NoPlatform platform;
  // Keeps the addresses of platform and settings, so they are declared above it. The world inside
  // ui comes after it and is destroyed first.
  Device device{&platform, &settings};
  test::UiFixture ui;
  StartGame* title = nullptr;
  // All slots share this one sprite, so comparing pointers with it tells whether a slot still
  // shows its placeholder.
  std::shared_ptr<Sprite> tile = CreateSprite(Texture::FromPixels(1, 1, {90, 90, 90, 255}));
  double longestFrameMs = 0;

  Strip(const std::string& endpoint, int width, int height) {
    Log::SetConsole(false);
    WebRequests::SetPictureDecoder(DecodePicture);
    dir = fs::temp_directory_path() / ("tt_strip_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json")
        << R"({"app_info_endpoint": ")" << endpoint << R"(", "store_id": "example.town"})";
    settings.LoadDefaults(dir / "settings.json");
    settings.MakeCurrent();
    // The shape of the screen decides which row is used: 2340 x 1080 is about 2.17 to 1 and counts
    // as a phone, 2048 x 1536 is 4 to 3 and counts as a tablet.
    device.SetScreenSize(width, height);
    device.MakeCurrent();
    Node* n = ui.world.CreateNode("StartGame");
    title = n->AddComponent<StartGame>();
    for (auto* slots : {&title->Apps, &title->App_pad}) {
      Node* row = ui.world.CreateNode("row", ui.canvas);
      for (size_t k = 0; k < (slots == &title->Apps ? 4u : 5u); ++k) {
        Node* s = ui.AddImage("slot", {200.0f + 190 * k, 100}, {150, 150}, row);
        s->GetComponent<Image>()->sprite = tile;
        // The badge has to stay the slot's first child, since the checks below reach it with
        // GetChild(0). It starts inactive, which is part of the drawn state.
        Node* badge = ui.AddImage("badge", {0, 0}, {40, 40}, s);
        badge->SetActive(false);
        slots->emplace_back(s->AddComponent<recommendApp>());
      }
    }
  }
  ~Strip() { fs::remove_all(dir); }

  /// Frames until every request was answered (wall time bounded), timing each frame.
  void Run(double seconds) {
    auto& web = ui.world.Get<WebRequests>();
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The frame comes before the condition so that StartGame has had a chance to send its request;
    // a check of pending() ahead of that could end the loop at once.
    do {
      auto t0 = std::chrono::steady_clock::now();
      ui.Frame();
      longestFrameMs = std::max(
          longestFrameMs,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      // Gives the service real time to answer. It lies outside the measured span, so
      // longestFrameMs holds only the work of a frame.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while ((web.pending() > 0 || title->isShowApps) && std::chrono::steady_clock::now() < until);
    ui.Frame();
  }
  // A slot counts only when its count is 1, its picture is no longer the tile and its badge is
  // active. An icon still waiting for its badge is left out.
  int Shown(const std::vector<Ref<recommendApp>>& slots) const {
    int n = 0;
    for (const auto& s : slots)
      if (s->count == 1 && s->image->sprite != tile && s->node()->GetChild(0)->activeSelf()) ++n;
    return n;
  }
  // Stricter than Shown() being 0: a half-filled slot, say with an icon but no badge, is not shown
  // and not as drawn either, so it fails here. Both rows are looked at, the hidden one included.
  bool AllAsDrawn() const {
    for (const auto* slots : {&title->Apps, &title->App_pad})
      for (const auto& s : *slots)
        if (s->count != 0 || s->GetComponent<Image>()->sprite != tile ||
            s->node()->GetChild(0)->activeSelf())
          return false;
    return true;
  }
};

TEST(MoreAppsStrip, APhoneFillsFourSlotsAndATabletFive) {
  test::LocalService service("normal");
  ASSERT_GT(service.port(), 0);
  struct Case {
    int w, h;
    bool pad;
  };
  for (Case c : {Case{2340, 1080, false}, Case{2048, 1536, true}}) {
    Strip s(service.Url("/apps"), c.w, c.h);
    s.Run(10);
    EXPECT_EQ(s.title->IsPad, c.pad);
    const auto& used = c.pad ? s.title->App_pad : s.title->Apps;
    const auto& other = c.pad ? s.title->Apps : s.title->App_pad;
    EXPECT_EQ(s.Shown(used), c.pad ? 5 : 4) << c.w << "x" << c.h;
    EXPECT_EQ(used[1]->Link, "market://details?id=example.toys.two");
    EXPECT_FALSE(other[0]->node()->activeInHierarchy()) << "the other strip is hidden";
    // A bound on the slowest single frame and not on the whole load: the answers may take their
    // time, but a frame must not wait for them.
    EXPECT_LT(s.longestFrameMs, 50);
  }
}

TEST(MoreAppsStrip, AHostileServiceLeavesTheStripAsDrawnAndSaysSoOnce) {
  for (const char* mode : {"fail", "badjson", "truncated", "huge", "slow"}) {
    test::LocalService service(mode);
    ASSERT_GT(service.port(), 0) << mode;
    Strip s(service.Url("/apps"), 2340, 1080);
    // The constructor steps no frame once StartGame is added, so these limits are in force before
    // its first request.
    s.ui.world.Get<WebRequests>().SetLimits({1000, 1500, 1024 * 1024, 3});
    LogCapture log;
    s.Run(10);
    EXPECT_TRUE(s.AllAsDrawn()) << mode;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << mode;
    // Strip gives StartGame no armature, which may log an error that has nothing to do with the
    // service. It is subtracted, so 1 - 1 = 0 still passes and an error from the requests does
    // not.
    EXPECT_EQ(log.Count(LogLevel::Error) - (log.Contains("no title armature") ? 1 : 0), 0) << mode;
    EXPECT_LT(s.longestFrameMs, 50) << mode;
  }
}

TEST(MoreAppsStrip, FewerAppsThanSlotsFillOnlyTheListedOnes) {
  fs::path folder = fs::temp_directory_path() / ("tt_two_apps_" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::copy("tools/appinfo/sample/pictures", folder / "pictures", fs::copy_options::recursive);
  std::ofstream(folder / "response.json") << R"({"baseUrl": "@BASE@", "more": "more.png", "apps": [
             {"icon": "app1.png", "link": "L1"}, {"icon": "app2.png", "link": "L2"}]})";
  {
    // The service and the strip live in this inner block so that both are gone before the folder
    // is removed.
    test::LocalService service("normal", folder.string());
    ASSERT_GT(service.port(), 0);
    Strip s(service.Url("/apps"), 2340, 1080);
    s.Run(10);
    EXPECT_EQ(s.Shown(s.title->Apps), 2);
    EXPECT_EQ(s.title->Apps[2]->Link, "");
    EXPECT_EQ(s.title->Apps[3]->count, 0);
  }
  fs::remove_all(folder);
}

TEST(MoreAppsStrip, PicturesCutShortAreOneLineNamingAPictureAndNothingFromTheImageLibrary) {
  test::LocalService service("truncated");
  ASSERT_GT(service.port(), 0);
  // By default libpng prints its complaints to standard error by itself, past the game's log, so a
  // LogCapture in this process would miss them. The output of a separate run is searched instead.
  auto r = test::RunToytown(
      "--headless --scene Title --frames 600 --set store_id=example.town"
      " --set app_info_endpoint=" +
      service.Url("/apps"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::istringstream lines(r.output);
  int pictureLines = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find("libpng"), std::string::npos) << line;
    // Lines that name no picture are passed over. Those that do must say "cut short", and the
    // count afterwards holds them to one for the whole run.
    if (line.find("/pictures/") == std::string::npos) continue;
    ++pictureLines;
    EXPECT_NE(line.find("cut short"), std::string::npos) << line;
    EXPECT_NE(line.find(".png"), std::string::npos) << line;
  }
  EXPECT_EQ(pictureLines, 1) << r.output;
}

TEST(MoreAppsStrip, ABadgeOfAnySizeTheServiceSendsIsFittedIntoItsBox) {
  fs::path folder = test::ScratchDir("big_badge");
  fs::copy("tools/appinfo/sample/pictures", folder / "pictures", fs::copy_options::recursive);
  std::ifstream sample("tools/appinfo/sample/response.json");
  auto response = nlohmann::json::parse(sample);
  for (const char* badge : {"more.png", "more_big.png"}) {
    // Only the badge changes; the sample's list of apps stays, so four slots fill in both rounds.
    // The file is rewritten before the round's service is created.
    response["more"] = badge;
    std::ofstream(folder / "response.json") << response.dump();
    test::LocalService service("normal", folder.string());
    ASSERT_GT(service.port(), 0);
    Strip s(service.Url("/apps"), 2340, 1080);
    s.Run(10);
    // Without this check a badge that never arrived would pass the size test below, because the
    // slots are built with badges of 40 x 40 already.
    ASSERT_EQ(s.Shown(s.title->Apps), 4) << badge;
    for (const auto& slot : s.title->Apps)
      EXPECT_EQ(slot->node()->GetChild(0)->rect()->sizeDelta(), (Vec2{40, 40})) << badge;
  }
}

}  // namespace
}  // namespace tt
