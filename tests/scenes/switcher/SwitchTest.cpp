/*
 * Switches the loaded town between the street and its places by calling ToScene and BackScene
 * directly, then steps time and checks the result. Entering moves the camera, limits and roots at
 * once, while the LoadedScene report waits for the loading panel; leaving moves the camera at once
 * and swaps the roots a moment later. Because of these delays, the order and length of the time
 * steps are part of what each test checks. Later tests cover the light, refused names, forage in a
 * child's hand and the analytics events of a visit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenes/camera/CamTarget.h"
#include "scenes/camera/MoveCamera.h"
#include "services/analytics/MyAnalytics.h"
#include "tests/scenes/TownScene.h"
#include "tests/support/AppRun.h"

namespace tt {
namespace {

struct Record {
  std::string name;
  float left, right, tolerance;
};
// The six records as the town's table gives them.
const Record kRecords[] = {{"Windmill", -25, 23, 1},       {"Florist", -37, 28, 1},
                           {"Farmland", -34, 33.5f, 0.5f}, {"Mews", -28, 22, 1},
                           {"Home", -37, 28, 1},           {"Barton", -30, 30, 1}};

// Counts LoadedScene reports in `loads`. The town is built before the listener is added, so
// nothing reported during construction is counted. The listener holds `this`, so the object must
// stay where it was made.
struct SwitchTown : test::TownScene {
  int loads = 0;
  SwitchTown() {
    sc->LoadedScene.AddListener([this] { ++loads; });
  }
  Node* Root(const std::string& n) const { return Find(n); }
  /// Every place of the town with the record the switcher took from its root; those of
  /// the town's table must carry the table's values.
  std::vector<Record> Records() const {
    std::vector<Record> out;
    for (const std::string& name : Places()) {
      const SceneData& d = sc->SceneDataDic.at(name);
      out.push_back({name, d.MaxLeft, d.MaxRight, d.ToleranceValue});
    }
    for (const Record& r : kRecords) {
      auto it =
          std::find_if(out.begin(), out.end(), [&](const Record& o) { return o.name == r.name; });
      EXPECT_NE(it, out.end()) << r.name;
      // EXPECT_NE does not stop the function, and ASSERT cannot be used in one that returns a
      // value, so this skip keeps the end iterator from being read.
      if (it == out.end()) continue;
      EXPECT_FLOAT_EQ(it->left, r.left) << r.name;
      EXPECT_FLOAT_EQ(it->right, r.right) << r.name;
      EXPECT_FLOAT_EQ(it->tolerance, r.tolerance) << r.name;
    }
    return out;
  }
};

TEST(SceneSwitch, TheTownStartsOnTheStreetByDayWithOneRootActive) {
  SwitchTown t;
  ASSERT_TRUE(t.sc && t.camera);
  EXPECT_EQ(t.Errors(), 0);
  EXPECT_TRUE(t.Root("Run")->activeSelf());
  for (const Record& r : t.Records()) EXPECT_FALSE(t.Root(r.name)->activeSelf()) << r.name;
  EXPECT_EQ(t.camera->parent(), t.Root("Run"));
  // Two components share the camera: `target` is enabled on the street and `moveCamera` in a
  // place, and the tests expect them to change over together.
  EXPECT_TRUE(t.sc->target->enabled());
  EXPECT_FALSE(t.sc->moveCamera->enabled());
  EXPECT_TRUE(t.sc->BG_Run->activeSelf());
  EXPECT_FALSE(t.sc->CanvasGb->activeSelf());
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 1);
  // The six of the table, and none for the street.
  EXPECT_GE(t.Records().size(), std::size(kRecords));
  EXPECT_EQ(t.sc->SceneDataDic.count("Run"), 0u);
}

TEST(SceneSwitch, ANarrowScreenShiftsTheStreetViewAndAWideOneKeepsTheContentsOffset) {
  struct Case {
    int width, height;
    float offsetX;
  };
  // The first two screens are both 4:3 (1.33) and get the shift of 2; 16:9 (1.78) and 2340x1080
  // (2.17) keep 0. So the shape of the screen matters, not its pixel count.
  for (Case c :
       {Case{1440, 1080, 2}, Case{2048, 1536, 2}, Case{1920, 1080, 0}, Case{2340, 1080, 0}}) {
    SCOPED_TRACE(c.width);
    test::TownScene t(c.width, c.height);
    EXPECT_FLOAT_EQ(t.sc->target->offset.x, c.offsetX);
  }
}

TEST(SceneSwitch, EveryPlaceIsEnteredWithItsRecordAndLeftForTheStreet) {
  SwitchTown t;
  for (const Record& r : t.Records()) {
    SCOPED_TRACE(r.name);
    t.sc->ToScene(r.name);
    // At once: camera, limits and roots.
    EXPECT_EQ(t.camera->parent(), t.Root(r.name));
    EXPECT_EQ(t.camera->position(), (Vec3{0, 0, -10}));
    EXPECT_TRUE(t.Root(r.name)->activeSelf());
    EXPECT_FALSE(t.Root("Run")->activeSelf());
    EXPECT_TRUE(t.sc->moveCamera->enabled());
    EXPECT_FALSE(t.sc->target->enabled());
    EXPECT_FLOAT_EQ(t.sc->moveCamera->Left, r.left);
    EXPECT_FLOAT_EQ(t.sc->moveCamera->Right, r.right);
    EXPECT_FLOAT_EQ(t.sc->moveCamera->ToleranceValue, r.tolerance);
    EXPECT_TRUE(t.sc->CanvasGb->activeSelf());
    EXPECT_FALSE(t.sc->BG_Run->activeSelf());
    EXPECT_TRUE(t.sc->LoadingPanel->activeSelf());
    // The panel stays 5 s, then the load is reported once.
    t.Seconds(4.9f);
    EXPECT_EQ(t.loads, 0);
    EXPECT_TRUE(t.sc->LoadingPanel->activeSelf());
    // 4.9 + 0.2 = 5.1 s, just past the panel's five seconds; the further second shows that the
    // report does not repeat.
    t.Seconds(0.2f);
    EXPECT_EQ(t.loads, 1);
    EXPECT_FALSE(t.sc->LoadingPanel->activeSelf());
    t.Seconds(1);
    EXPECT_EQ(t.loads, 1);

    t.sc->BackScene(r.name);
    EXPECT_EQ(t.camera->parent(), t.Root("Run"));
    EXPECT_FALSE(t.sc->moveCamera->enabled());
    EXPECT_TRUE(t.sc->BG_Run->activeSelf());
    // For 0.2 s the place is still the one shown.
    t.Seconds(0.1f);
    EXPECT_TRUE(t.Root(r.name)->activeSelf());
    // 0.1 + 0.15 = 0.25 s after leaving, just past the 0.2 s for which the place stays active.
    t.Seconds(0.15f);
    EXPECT_FALSE(t.Root(r.name)->activeSelf());
    EXPECT_TRUE(t.Root("Run")->activeSelf());
    EXPECT_FALSE(t.sc->CanvasGb->activeSelf());
    EXPECT_TRUE(t.sc->target->enabled());
    t.Seconds(5);
    // The way back ends with a report of its own, which makes two for the round trip; the reset
    // lets the next place count from zero.
    EXPECT_EQ(t.loads, 2);
    t.loads = 0;
  }
  EXPECT_EQ(t.Errors(), 0);
}

TEST(SceneSwitch, APlaceKeepsItsLuminanceAndTheStreetItsOwn) {
  SwitchTown t;
  auto* bg = t.camera->GetComponent<BGContrl>();
  t.sc->ToScene("Home");
  t.Seconds(6);
  bg->LightSwitch_2(t.Find("Home/lamp/glow"));  // the lamp goes off
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 0.75f);
  t.sc->BackScene("Home");
  // The street's value is back at once, with no time stepped, while the home's 0.75 has to be
  // remembered for the next visit.
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 1);
  t.Seconds(6);
  t.sc->ToScene("Home");
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 0.75f);
  t.sc->BackScene("Home");
  // Entered straight after leaving the home, so a luminance carried over from there would show as
  // 0.75.
  t.sc->ToScene("Farmland");
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 1);
}

TEST(SceneSwitch, ANameWithoutARootOrARecordIsRefusedBeforeAnythingMoves) {
  struct Case {
    bool enter;
    const char* name;
  };
  for (Case c :
       {Case{true, "Nowhere"}, Case{true, "Run"}, Case{false, "Nowhere"}, Case{false, "Run"}}) {
    SCOPED_TRACE(c.name);
    SwitchTown t;
    // Leaving is tried from inside a place, so a wrongly accepted name would visibly move the
    // camera. The errors are counted after this, so that only the refused call adds one.
    if (!c.enter) t.sc->ToScene("Home");
    Node* parentBefore = t.camera->parent();
    Vec3 at = t.camera->position();
    int errors = t.Errors();
    if (c.enter)
      t.sc->ToScene(c.name);
    else
      t.sc->BackScene(c.name);
    EXPECT_EQ(t.Errors(), errors + 1);
    EXPECT_EQ(t.camera->parent(), parentBefore);
    EXPECT_EQ(t.camera->position(), at);
    EXPECT_EQ(t.sc->count, 0);
  }
}

TEST(SceneSwitch, AContentRootThatIsMissingIsReportedAndOnlyItsSwitchRefused) {
  SwitchTown t;
  // As if the content lost the windmill's root.
  t.sc->SceneDic["Windmill"] = Ref<Node>();
  t.sc->ToScene("Windmill");
  EXPECT_TRUE(t.log.Contains("Windmill", LogLevel::Error));
  EXPECT_EQ(t.camera->parent(), t.Root("Run"));
  t.sc->ToScene("Barton");
  EXPECT_EQ(t.camera->parent(), t.Root("Barton"));
}

// The farmland's hay rack hands each finger a new piece of forage: a quick tap, and a piece
// still carried when the child leaves the place, both come to rest on the ground.
TEST(SceneSwitch, ForageLetGoMeanwhileRestsOnTheGroundOnceItsFingerIsGone) {
  SwitchTown t;
  t.sc->ToScene("Farmland");
  t.Seconds(5.5f);
  t.camera->SetPosition({-24, 0, -10});  // the rack in view
  t.Frames(1);
  Input& input = t.w.Get<Input>();
  const Vec2 rack = t.ScreenPoint({-30, -1.6f, 0});
  auto pieces = [&] {
    std::vector<Node*> out;
    t.Root("Farmland")->Walk([&](Node* n) {
      if (n->name() == "forage(Clone)") out.push_back(n);
      return true;
    });
    return out;
  };
  input.PressFinger(1, rack);
  t.Frames(1);
  input.ReleaseFinger(1, rack);
  // Without this wait the next press would land on the first piece and no second one would be
  // handed out.
  t.Seconds(1);  // the piece falls out of the way

  const Vec2 away = t.ScreenPoint({-26, -1, 0});
  input.PressFinger(1, rack);
  t.Frames(1);
  input.MoveFinger(1, away);
  t.Frames(2);
  t.sc->BackScene("Farmland");
  // Three frames at 60 a second are 0.05 s, well within the 0.2 s before the roots change, so the
  // finger lifts while the farmland is still active.
  t.Frames(3);  // the street's camera is not shown yet
  input.ReleaseFinger(1, away);
  t.Seconds(1);
  ASSERT_FALSE(t.Root("Farmland")->activeSelf());
  t.sc->ToScene("Farmland");
  t.Seconds(2);

  auto all = pieces();
  EXPECT_EQ(all.size(), 2u) << "the tap's piece hung before the rack and the next finger took it";
  for (Node* piece : all) {
    SCOPED_TRACE(piece->position().x);
    EXPECT_EQ(piece->layer(), 0) << "still carried";
    EXPECT_FALSE(piece->GetComponent<ModelDrag>()->isClick);
    EXPECT_EQ(piece->parent(), t.Find("Farmland/Ground"));
    // The ground line is at -3.3 and a resting piece sits 0.23 above it, at -3.07. The bound on x
    // below is the farmland's left limit from the table.
    EXPECT_NEAR(piece->position().y, -3.3f + 0.23f, 0.05f) << "not on the ground line";
    EXPECT_GE(piece->position().x, -34);
  }
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

TEST(SceneSwitch, AVisitIsATimedEventAndTheSecondReturnIsReportedOnce) {
  auto dir = test::ScratchDir("switch_events");
  // Events left by an earlier run would be read as this run's, so the directory starts empty, and
  // it is configured before the town exists.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  MyAnalytics::Configure({"ABCDEFGHIJ0123456789", dir});
  {
    SwitchTown t;
    for (const char* place : {"Farmland", "Home", "Barton"}) {
      t.sc->ToScene(place);
      t.Seconds(6);
      t.sc->BackScene(place);
      t.Seconds(6);
    }
  }
  std::vector<std::pair<std::string, std::string>> events;
  std::ifstream in(dir / "events_keyed.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    // An event without a "timed" field reads as an empty string, which is how the plain event in
    // the expected list is told from the timed ones.
    events.emplace_back(j["event"], j.value("timed", ""));
  }
  // One start and end for each visit, in order. The plain event comes with the second return,
  // before that visit's end, and the third return adds none.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"农场场景", "start"},      {"农场场景", "end"},   {"主人家场景", "start"},
      {"第二个房间退出之后", ""}, {"主人家场景", "end"}, {"鸡羊舍场景", "start"},
      {"鸡羊舍场景", "end"}};
  EXPECT_EQ(events, expected);
  // The configuration is shared by the whole process, so this test's directory must not stay set
  // for the tests that follow.
  MyAnalytics::Configure({});
}

}  // namespace
}  // namespace tt
