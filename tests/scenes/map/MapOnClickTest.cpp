/*
 * Taps map buildings by calling their handlers directly and checks what a tap leaves behind: an
 * analytics event and perhaps a link handed to the opener. The fixture sends both to places it can
 * read, a folder of its own and a LinkLog, so no store really opens. Building sets up one building
 * and starts it, and Events steps a frame before reading the logged names back. With the gate
 * switched on, a link comes out only after the test has answered GrownUpGate::Showing().
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkLog.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "scenes/appmap/MapOnClick.h"
#include "scenes/buttons/ModelButton.h"
#include "services/analytics/MyAnalytics.h"
#include "services/store/GrownUpGate.h"
#include "tests/support/KeyedEvents.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

class Chinese : public PlatformBackend {
 public:
  std::string PrefPath(const std::string&, const std::string&) override { return {}; }
  std::vector<std::string> PreferredLocales() override { return {"zh-CN"}; }
};

/// Buildings on a map (or elsewhere) with analytics written to a folder of their own.
class MapBuildings : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    // The process id keeps test programs that run side by side out of each other's folder. Tests
    // in one process share the name, so the folder is emptied first and earlier events are not
    // counted again.
    dir = fs::temp_directory_path() / ("tt_map_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the file is complete when
    // LoadDefaults reads it.
    std::ofstream(dir / "settings.json") << R"({"grown_up_gate": "on"})";
    ASSERT_TRUE(settings.LoadDefaults(dir / "settings.json"));
    settings.MakeCurrent();
    device.MakeCurrent();
    LinkOpener::SetCurrent(&links);
    MyAnalytics::Configure({"ABCDEFGHIJ0123456789", dir});
    w.CreateNode("MyAnalytics")->AddComponent<MyAnalytics>();
  }
  void TearDown() override {
    // The opener is held as a plain pointer to a member of this fixture, so it is cleared before
    // that member goes away.
    LinkOpener::SetCurrent(nullptr);
    // The analytics services may still be writing there until the world goes.
    std::error_code ignored;
    // This overload reports a failure in the error code instead of throwing, so a file written
    // during the removal cannot fail the test.
    fs::remove_all(dir, ignored);
  }
  // The root's name matters: under "map" the logged name gains the suffix 地图, under "street" it
  // does not. The frame at the end runs after the link and sprites are set, so the component
  // starts with them and the name plate gets its picture.
  MapOnClick* Building(const char* root, const std::string& link, bool self) {
    Node* r = w.CreateNode(root);
    Node* b = w.CreateNode("building", r);
    b->AddComponent<BoxCollider>()->size = {2, 3, 0.2f};
    b->AddComponent<ModelButton>();
    Node* body = w.CreateNode("body", b);
    plate = w.CreateNode("plate", body)->AddComponent<SpriteRenderer>();
    auto* m = b->AddComponent<MapOnClick>();
    m->Android = link;
    m->IsSelf = self;
    m->AppName = "玩具小镇";
    m->sprite1 = CreateSprite(Texture::FromPixels(1, 1, {255, 0, 0, 255}));
    m->sprite2 = CreateSprite(Texture::FromPixels(1, 1, {0, 0, 255, 255}));
    test::StepFrames(w, 1);
    return m;
  }
  std::vector<std::string> Events() {
    test::StepFrames(w, 1);
    return test::KeyedEventNames(dir);
  }

  fs::path dir;
  Settings settings;
  Chinese platform;
  // Built from the addresses of platform and settings, so it stays below them. The world is
  // declared later still and is destroyed before all three.
  Device device{&platform, &settings};
  LinkLog links;
  World w;
  SpriteRenderer* plate = nullptr;
};

TEST_F(MapBuildings, ThisGamesBuildingOnlyLogsItsNameWithTheMapSuffixEachTap) {
  MapOnClick* m = Building("map", "market://details?id=example.self", true);
  EXPECT_EQ(plate->sprite, m->sprite1) << "the Chinese name plate on a Chinese device";
  m->OnClick();
  m->OnClick();
  EXPECT_EQ(GrownUpGate::Showing(), nullptr);
  EXPECT_TRUE(links.opened.empty());
  EXPECT_EQ(Events(), (std::vector<std::string>{"玩具小镇地图", "玩具小镇地图"}));
}

TEST_F(MapBuildings, APromotedAppOpensBehindTheGateAndOffTheMapLogsNoSuffix) {
  MapOnClick* m = Building("street", "market://details?id=example.farm", false);
  m->OnClick();
  GrownUpGate* gate = GrownUpGate::Showing();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(links.opened.empty());
  // Pressing the numbers the gate asks for, in their order, answers it. The link list is checked
  // empty before and holding one entry after, which ties the opening to the answer.
  for (int n : gate->asked()) gate->Press(n);
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0].link, "market://details?id=example.farm");
  EXPECT_EQ(Events(), (std::vector<std::string>{"玩具小镇"}));
}

TEST_F(MapBuildings, AnEmptyLinkOnlyLogsAndTheDirectRatingLinkAimsAtOneStoreApp) {
  MapOnClick* m = Building("map", "", false);
  m->AppID = "example.town";
  m->OnClick();
  EXPECT_EQ(GrownUpGate::Showing(), nullptr);
  EXPECT_EQ(Events(), (std::vector<std::string>{"玩具小镇地图"}));
  m->OnRateToHuawei();
  GrownUpGate* gate = GrownUpGate::Showing();
  ASSERT_NE(gate, nullptr);
  for (int n : gate->asked()) gate->Press(n);
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0].link, "market://details?id=example.town");
  EXPECT_EQ(links.opened[0].storePackage, "com.huawei.appmarket");
}

}  // namespace
}  // namespace tt
