#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkLog.h"
#include "engine/platform/Settings.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "services/analytics/MyAnalytics.h"
#include "services/store/GrownUpGate.h"
#include "tests/support/AppRun.h"
#include "tests/support/KeyedEvents.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

/// A content scene of the project on the reference screen, with the gate on, a developer
/// page to open behind it, recorded links and analytics written to a scratch folder.
struct GatedScene {
  LogCapture log;
  fs::path dir;
  Settings settings;
  AssetDatabase assets{"content"};
  Device device{nullptr, &settings};
  LinkLog links;
  World w;

  explicit GatedScene(const std::string& scene) {
    Log::SetConsole(false);
    dir = test::ScratchDir("gate_" + scene);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json")
        << R"({"grown_up_gate": "on", "developer_page": "https://example.org/maker"})";
    settings.LoadDefaults(dir / "settings.json");
    settings.MakeCurrent();
    LinkOpener::SetCurrent(&links);
    MyAnalytics::Configure({"ABCDEFGHIJ0123456789", dir});
    assets.MakeCurrent();
    device.MakeCurrent();
    w.MakeCurrent();
    w.Get<Screen>().SetSize(1920, 1080);
    w.Get<EventSystem>();  // as the program has it
    w.Get<SceneManager>().SetAssets(&assets);
    w.Get<SceneManager>().LoadSceneNow(scene);
    // The title brings the analytics node along to the scenes after it.
    if (!w.FindObjectOfType<MyAnalytics>())
      w.CreateNode("MyAnalytics")->AddComponent<MyAnalytics>();
  }
  ~GatedScene() { LinkOpener::SetCurrent(nullptr); }

  void Frames(int n) { test::StepFrames(w, n); }
  Vec2 ScreenOf(const std::string& path) const {
    Node* n = w.Find(path);
    EXPECT_TRUE(n) << path;
    return n ? Camera::main()->WorldToScreenPoint(n->position()).xy() : Vec2{};
  }
  void Tap(Vec2 at) {
    w.Get<Input>().PressMouse(at);
    Frames(1);
    w.Get<Input>().ReleaseMouse(at);
    Frames(2);
  }
  std::vector<std::string> Events() const { return test::KeyedEventNames(dir); }
};

TEST(GateTouches, AKeyOverTheStartControlPressesTheKeyOnly) {
  GatedScene s("Title");
  s.Frames(360);  // the splash is over and the start control shows
  ASSERT_TRUE(s.w.Find("StartGame/StartBtn"));
  s.Tap(s.ScreenOf("StartGame/MoreAppsBtn"));
  ASSERT_NE(GrownUpGate::Showing(), nullptr);
  // A key of the keypad lies over the start control: it answers the gate, nothing else.
  s.Tap(s.ScreenOf("StartGame/StartBtn"));
  s.Frames(3);
  EXPECT_EQ(s.w.Get<SceneManager>().activeSceneName(), "Title");
  auto events = s.Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "游戏开始"), 0);
  EXPECT_TRUE(s.links.opened.empty());
}

TEST(GateTouches, OnTheMapATapOrASlideOnTheVeilNeitherFiresABuildingNorPansTheMap) {
  GatedScene s("AppMap");
  s.Frames(2);
  const Vec2 farm = s.ScreenOf("map/panels/panel1/building_farm") + Vec2{0, 170};
  s.Tap(farm);
  GrownUpGate* gate = GrownUpGate::Showing();
  ASSERT_NE(gate, nullptr);
  Node* panel = s.w.Find("map/panels/panel1");
  const float x = panel->localPosition().x;

  s.Tap(farm);  // on the veil, over the building
  Input& input = s.w.Get<Input>();
  input.PressFinger(1, {300, 800});
  s.Frames(1);
  for (int i = 1; i <= 10; ++i) {
    input.MoveFinger(1, {300.0f + 60 * i, 800});
    s.Frames(1);
  }
  input.ReleaseFinger(1, {900, 800});
  s.Frames(2);

  EXPECT_EQ(GrownUpGate::Showing(), gate) << "the veil is no key: the gate stays up";
  EXPECT_FLOAT_EQ(panel->localPosition().x, x);
  EXPECT_EQ(s.Events(), (std::vector<std::string>{"开心农场地图"}));
  // Its cancel key closes it, and the map takes touches again.
  s.Tap({960, 200});
  EXPECT_EQ(GrownUpGate::Showing(), nullptr);
  s.Tap(farm);
  EXPECT_NE(GrownUpGate::Showing(), nullptr);
  EXPECT_EQ(s.Events(), (std::vector<std::string>{"开心农场地图", "开心农场地图"}));
  EXPECT_TRUE(s.links.opened.empty());
}

}  // namespace
}  // namespace tt
