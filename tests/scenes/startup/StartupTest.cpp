/*
 * Checks the way from program start to the town: the splash, the title, the loading scene and what
 * is kept between runs. Most cases build a Launch, which makes the content, a device, a world and
 * a scratch preferences file current, and then load a scene and step frames. Opening a second
 * Prefs on the same file shows what was really written, as the next start would find it. One case
 * runs the whole program three times over one preferences file, and the last two need only a bare
 * world.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/Slot.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiService.h"
#include "scenes/startup/LoadingPanel.h"
#include "scenes/startup/LoadingScene.h"
#include "scenes/startup/StartSurePos.h"
#include "scenes/switching/EngineSceneOps.h"
#include "scenes/switching/SceneToLoad.h"
#include "services/analytics/MyAnalytics.h"
#include "tests/support/AppRun.h"
#include "tests/support/GameStatics.h"
#include "tests/support/KeyedEvents.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

/// The project's content in a current world, with persisted keys in a scratch file and
/// the analytics services writing beside it.
struct Launch {
  // The capture is declared first, so it is listening before the other members are built and
  // outlives them. The world comes last and is destroyed first, while the assets, device and
  // preferences it was given are still there.
  LogCapture log;
  fs::path dir;
  AssetDatabase assets{"content"};
  Device device{nullptr, nullptr};
  std::unique_ptr<Prefs> prefs;
  World w;

  explicit Launch(const std::string& name) {
    Log::SetConsole(false);
    // Statics survive from one test to the next in the same process, so they are put back before
    // anything of this launch is set up.
    test::ResetGameStatics();
    dir = test::ScratchDir("startup_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    prefs = std::make_unique<Prefs>(dir / "prefs.json");
    prefs->MakeCurrent();
    MyAnalytics::Configure({"ABCDEFGHIJ0123456789", dir});
    assets.MakeCurrent();
    device.MakeCurrent();
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
  }
  void Frames(int n) { test::StepFrames(w, n); }
  SceneManager& scenes() { return w.Get<SceneManager>(); }
  std::vector<std::string> Events() const { return test::KeyedEventNames(dir); }
};

TEST(Loading, ProgressClimbsAPercentAFrameAndTheTownReplacesItOnlyAt100) {
  Launch l("loading");
  // The loading scene takes its destination from this static, so it has to be set before "Loading"
  // is loaded.
  scenename::SceneName = "Main";
  ASSERT_TRUE(l.scenes().LoadSceneNow("Loading"));
  int last = 0, frames = 0;
  // Frames take real time here too, so the background parse keeps up with them.
  while (l.scenes().activeSceneName() == "Loading" && frames < 1500) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    l.Frames(1);
    ++frames;
    auto* loading = l.w.FindObjectOfType<LoadingScene>();
    // The frame just stepped may have replaced the scene. There is then no progress left to read,
    // and last keeps the value seen one frame earlier.
    if (!loading) break;
    ASSERT_GE(loading->nowProcess, last);
    ASSERT_LE(loading->nowProcess - last, 1) << "frame " << frames;
    last = loading->nowProcess;
  }
  // The frame that shows 100 % lets the town in at its end, so the last look saw 99.
  EXPECT_EQ(last, 99);
  // With at most 1 % gained a frame, 100 % cannot be reached before the 100th frame, however fast
  // the town is parsed.
  EXPECT_GE(frames, 100);
  l.Frames(2);
  EXPECT_EQ(l.scenes().activeSceneName(), "Main");
  EXPECT_TRUE(l.w.Find("Run"));
  for (auto& line : l.log.lines()) EXPECT_LT(line.level, LogLevel::Error) << line.text;
}

TEST(Startup, EachProgramStartCountsOneLaunchAndTheSecondIsReportedOnce) {
  fs::path dir = test::ScratchDir("launches");
  // The first run goes to the map (taps a building there, and cancels the gate it opens on
  // the headless 1280 x 720 screen) and back: the title's splash plays a second time.
  std::ofstream(dir / "map_and_back.txt") << "at 330 down 0 world 5.4 4.5\n"
                                             "at 332 up 0 world 5.4 4.5\n"
                                             "at 340 down 0 world -8.5 -2.4\n"
                                             "at 342 up 0 world -8.5 -2.4\n"
                                             "at 350 down 0 640 133\n"
                                             "at 352 up 0 640 133\n"
                                             "at 360 down 0 world -8.6 4.5\n"
                                             "at 362 up 0 world -8.6 4.5\n";
  const std::string common =
      "--headless --scene Title --set analytics_key=ABCDEFGHIJ0123456789"
      " --prefs " +
      (dir / "prefs.json").string();
  auto events = [&] { return test::KeyedEventNames(dir); };
  // The runs share one preferences file, so count is the running total after each. The first run
  // plays the splash twice and must still end at 1: a launch is counted per program start, not per
  // splash.
  const struct {
    const char* args;
    int count;
  } runs[] = {{"--frames 720 --script ", 1}, {"--frames 330", 2}, {"--frames 330", 3}};
  for (const auto& run : runs) {
    std::string args = std::string(run.args);
    // Only the first entry ends in a space, which marks that the path of the script is still to be
    // added.
    if (args.ends_with(' ')) args += (dir / "map_and_back.txt").string();
    auto r = test::RunToytown(common + " " + args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Prefs(dir / "prefs.json").GetInt(ToScene::kCountKey), run.count) << r.output;
    auto seen = events();
    // The folder gathers the events of all runs so far, so the expected totals are 0, 1 and 1: the
    // event appears with the second launch and the third adds no other.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "第二次打开游戏"), run.count >= 2 ? 1 : 0)
        << "after launch " << run.count;
  }
  auto seen = events();
  // The tap on the building is logged although the gate it opened was cancelled.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "开心农场地图"), 1) << "the first run's map";
}

TEST(Startup, CountStopsAtTheTopOfItsRange) {
  Launch l("countmax");
  // One below the top, so the first call can still add 1 and the second must leave the value
  // alone. Adding to INT_MAX would overflow a signed int, which is undefined.
  l.prefs->SetInt(ToScene::kCountKey, INT_MAX - 1);
  l.scenes().LoadSceneNow("Title");
  l.Frames(1);
  auto* to = l.w.FindObjectOfType<ToScene>(true);  // the title waits under the splash
  ASSERT_TRUE(to);
  for (int call = 0; call < 2; ++call) {
    to->Count();
    EXPECT_EQ(Prefs(l.dir / "prefs.json").GetInt(ToScene::kCountKey), INT_MAX);
  }
}

TEST(Startup, TheCameraPositionIsStoredInTheTownOnlyAndReadBackAtTheNextStart) {
  Launch l("campos");
  l.scenes().LoadSceneNow("Title");
  l.Frames(1);
  // Passing true includes inactive nodes, needed because the title is still hidden one frame in.
  // The same call is made from the town further down, and only there may it write the key.
  l.w.FindObjectOfType<ToScene>(true)->AddScene("Main");
  EXPECT_FALSE(Prefs(l.dir / "prefs.json").HasKey(ToScene::kCamPosKey));

  l.scenes().LoadSceneNow("Main");
  l.Frames(1);
  Camera::main()->node()->SetPosition({3.5f, 0, -10});
  l.w.FindObjectOfType<ToScene>()->AddScene("Main");
  Prefs next(l.dir / "prefs.json");  // as the next run reads it
  // StoredCamPos is static and reads the current preferences. Making the newly opened file current
  // proves the position reached the disk; with the old object the check could pass from memory
  // alone.
  next.MakeCurrent();
  auto at = ToScene::StoredCamPos();
  ASSERT_TRUE(at);
  EXPECT_EQ(*at, (Vec3{3.5f, 0, -10}));
}

TEST(Startup, AStoredCameraPositionThatIsNotJsonIsReportedOnceAndIgnored) {
  Launch l("badcampos");
  l.prefs->SetString(ToScene::kCamPosKey, "{x: 1,");
  // Counted beforehand because the launch may have logged warnings of its own; only the increase
  // belongs to the broken text, which is both unquoted and cut off.
  int warnings = l.log.Count(LogLevel::Warning);
  EXPECT_FALSE(ToScene::StoredCamPos());
  EXPECT_EQ(l.log.Count(LogLevel::Warning), warnings + 1);
  EXPECT_EQ(l.log.Count(LogLevel::Error), 0);
  // The town starts as usual.
  ASSERT_TRUE(l.scenes().LoadSceneNow("Main"));
  l.Frames(2);
  EXPECT_TRUE(l.w.Find("Run"));
}

TEST(Startup, TheSplashPlaysItsThreePartsOverNothingOfTheTitleThenTheStartControlShows) {
  for (const char* lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    Launch l(std::string("title_") + lang);
    l.device.SetLanguageOverride(lang);
    l.scenes().LoadSceneNow("Title");
    auto shown = [&](const char* path) { return l.w.Find(path) != nullptr; };
    auto titleHidden = [&] {
      return !shown("StartGame") && !shown("Canvas/Apps") && !shown("Canvas/App_pad");
    };
    // Sixty frames make a second and the counts add up: 30 is 0.5 s, the tap's 1 and the 59 after
    // it reach 90 or 1.5 s, 72 more reach 162 or 2.7 s, and 150 more reach 312 or 5.2 s. The first
    // three looks each fall within a different part of the splash, the last one after it.
    l.Frames(30);
    EXPECT_TRUE(shown("GameStartAnim/UAC_paopaoqiu"));
    EXPECT_FALSE(shown("GameStartAnim/UAC_paopaotu"));
    EXPECT_TRUE(titleHidden());
    // A tap where the map button will stand opens nothing while the splash plays.
    Vec2 mapButton = Camera::main()->WorldToScreenPoint({5.4f, 4.5f, 0}).xy();
    l.w.Get<Input>().PressMouse(mapButton);
    l.Frames(1);
    l.w.Get<Input>().ReleaseMouse(mapButton);
    l.Frames(59);  // 1.5 s
    EXPECT_EQ(l.scenes().activeSceneName(), "Title");
    EXPECT_FALSE(shown("GameStartAnim/UAC_paopaoqiu"));
    EXPECT_TRUE(shown("GameStartAnim/UAC_paopaotu"));
    l.Frames(72);  // 2.7 s
    EXPECT_TRUE(shown("GameStartAnim/UAC_kivomund"));
    EXPECT_TRUE(titleHidden());
    l.Frames(150);  // 5.2 s
    EXPECT_FALSE(shown("GameStartAnim"));
    EXPECT_TRUE(shown("StartGame/StartBtn"));
    EXPECT_TRUE(shown("StartGame/MapBtn"));
    EXPECT_TRUE(shown("Canvas/Apps")) << "the phone strip, empty until the service answers";
    EXPECT_EQ(Prefs(l.dir / "prefs.json").GetInt(ToScene::kCountKey), 1);
    auto* title = l.w.Find("StartGame/StartGame_UAC")->GetComponent<Armature>();
    // The slot holds one picture per language: index 1 is shown for "zh", index 0 for "en".
    EXPECT_EQ(title->GetSlot("timu1")->displayIndex(), std::string(lang) == "zh" ? 1 : 0);
    EXPECT_EQ(l.log.Count(LogLevel::Error), 0);
  }
}

// The start control's tap brings up "Loading" at the end of its frame, and the frames
// that follow draw its picture without making one: the title read and built the scene,
// hidden, and had its pictures made while it played.
TEST(Startup, TheStartTapShowsTheLoadingSceneWithNoPictureMadeOnAFrameAChildSees) {
  // Declared before the launch, so it is destroyed after the world whose render service points at
  // it, even when a failed ASSERT leaves the test early.
  auto backend = SdlRenderer::CreateOffscreen(1920, 1080);
  ASSERT_TRUE(backend);
  Launch l("starttap");
  // The result is dropped on purpose: the call is there to have the UI service in the world before
  // views and overlay are collected.
  l.w.Get<UiService>();
  RenderService& render = l.w.Get<RenderService>();
  render.SetBackend(backend.get());
  render.SetCameraSource(CollectCameraViewsAndOverlay);
  ASSERT_TRUE(l.scenes().LoadSceneNow("Title"));
  render.PrepareNow();
  l.Frames(330);  // the splash, then the title's opening
  Node* start = l.w.Find("StartGame/StartBtn");
  ASSERT_TRUE(start) << "the start control shows";
  backend->FinishPreparing();  // a child looks at the title a while before tapping
  l.Frames(1);
  // The baseline is taken after preparation has finished and a further frame has run, so pictures
  // made on a draw before the tap are not held against it.
  const int made = backend->picturesMadeOnDraw();

  const Vec2 at = Camera::main()->WorldToScreenPoint(start->position()).xy();
  Input& input = l.w.Get<Input>();
  // Press and release each get a frame of their own, so the input sees a finger go down and then
  // come up. The switch to "Loading" is expected within the release frame.
  input.PressMouse(at);
  l.Frames(1);
  input.ReleaseMouse(at);
  l.Frames(1);
  EXPECT_EQ(l.scenes().activeSceneName(), "Loading");
  l.Frames(3);
  auto* loading = l.w.FindObjectOfType<LoadingScene>();
  ASSERT_TRUE(loading);
  // Guards the comparison after it: if nothing were drawn, no picture would be made either and
  // equal counts would prove nothing.
  EXPECT_GT(render.lastDrawCount(), 0) << "the loading picture draws";
  EXPECT_EQ(backend->picturesMadeOnDraw(), made);
  EXPECT_EQ(scenename::SceneName, "Main");
  render.SetBackend(nullptr);
}

TEST(Startup, TheCoveringPanelClearsInOneSecondAndRemovesItself) {
  World w;
  w.MakeCurrent();
  Node* cover = w.CreateNode("cover");
  auto* image = cover->AddComponent<Image>();
  cover->AddComponent<LoadingPanel>();
  // Thirty frames are half of the one-second fade, so alpha should be near 0.5; the margin of 0.03
  // covers almost two frames of 1/60. The 32 that follow bring the total to 62, just past the
  // second, and from then on cover and image point at removed objects and must not be used.
  test::StepFrames(w, 30);
  EXPECT_NEAR(image->color.a, 0.5f, 0.03f);
  test::StepFrames(w, 32);
  EXPECT_EQ(w.Find("cover"), nullptr);
}

TEST(Startup, SceneryTakesTheDepthOfItsLowestPointThenDropsTheComponent) {
  struct Case {
    Gift mode;
    Vec3 at;
    bool sprite;
    float depth;
  };
  // Depth is 1 minus a tenth of the drop from the view's top edge at 5.4. At y = -3.4 the drop is
  // 8.8 and the depth 0.12; at the top edge it is 1. Lower things thus get a smaller z, nearer the
  // camera at -10. Every case starts at z = 7, which none expects, so an untouched depth fails.
  const Case cases[] = {
      {Gift::Position, {1, -3.4f, 7}, false, 1 - 8.8f / 10},
      {Gift::LocalPosition, {0, 5.4f, 7}, false, 1},
      {Gift::Renderer, {0, 0, 7}, false, 0},  // nothing to measure
  };
  for (const Case& c : cases) {
    World w;
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5.4f;
    Node* n = w.CreateNode("tree");
    n->SetPosition(c.at);
    n->AddComponent<StartSurePos>()->accordingto = c.mode;
    // Two frames leave room for the component to set the depth and then be removed. The node
    // itself stays, so n can still be read below.
    test::StepFrames(w, 2);
    EXPECT_NEAR(n->position().z, c.depth, 1e-4f);
    EXPECT_EQ(n->GetComponent<StartSurePos>(), nullptr);
  }
}

}  // namespace
}  // namespace tt
