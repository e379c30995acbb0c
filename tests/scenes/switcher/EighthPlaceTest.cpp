#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/camera/MoveCamera.h"
#include "tests/scenes/TownScene.h"
#include "tests/support/AppRun.h"

// A place is one unit: the town with an eighth place (the pond, in pond/ beside this file)
// that brings only its own files plus the one line that instances it in "Main". Nothing
// else of the content is edited, yet it validates, its door stands on the street, a tap
// takes the child in, its lamp works, Back takes the child out, and the tour's loop over
// the places visits it.

namespace tt::test {
namespace {

namespace fs = std::filesystem;

/// The shipped content with the pond's files laid over it and its line added to "Main";
/// `edit` changes the pond's root prefab first.
fs::path TownWithThePond(const std::function<void(std::string&)>& edit = {}) {
  fs::path dir = ScratchDir("eighth_place") / "content";
  fs::copy("content", dir, fs::copy_options::recursive);
  fs::copy("tests/scenes/switcher/pond", dir,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ifstream in(dir / "scenes/Main.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string main = text.str();
  const std::string placeLine = "{\"prefab\": \"places/";
  size_t last = main.rfind(placeLine);
  size_t next = main.find('\n', last) + 1;
  main.insert(next, "  {\"prefab\": \"places/Pond\"},\n");
  std::ofstream(dir / "scenes/Main.json") << main;
  if (edit) {
    std::ifstream pondIn(dir / "prefabs/places/Pond.json");
    std::stringstream pond;
    pond << pondIn.rdbuf();
    std::string text = pond.str();
    edit(text);
    std::ofstream(dir / "prefabs/places/Pond.json") << text;
  }
  return dir;
}

Vec3 Middle(Node* n) { return n->GetComponent<BoxCollider>()->bounds().center; }

TEST(EighthPlace, ItsOwnFilesAndOneLineMakeAPlaceThatIsEnteredAndLeft) {
  const fs::path content = TownWithThePond();
  auto check = RunToytown("--validate --content '" + content.string() + "'");
  EXPECT_EQ(check.exitCode, 0) << check.output;

  TownScene t(1920, 1080, nullptr, content.string());
  ASSERT_TRUE(t.sc && t.camera);
  EXPECT_EQ(t.Places().size(), 7u);
  EXPECT_EQ(t.Places().back(), "Pond");
  Node* pond = t.Find("Pond");
  Node* door = t.w.Find("Run/entrances/Door_Pond");
  ASSERT_TRUE(pond && door);
  EXPECT_TRUE(door->activeInHierarchy());

  // In through the door on the street.
  t.Tap(Middle(door));
  EXPECT_EQ(t.camera->parent(), pond);
  t.Seconds(6);
  EXPECT_TRUE(pond->activeSelf());
  EXPECT_FALSE(t.Find("Run")->activeSelf());
  EXPECT_FLOAT_EQ(t.sc->moveCamera->Left, -14);
  EXPECT_FLOAT_EQ(t.sc->moveCamera->Right, 14);
  EXPECT_EQ(t.sc->GetSceneName("Pond"), "池塘场景");

  // Its lamp goes off through the day/night controller, as the place's root binds it.
  t.Tap(Middle(t.Find("Pond/lamp")));
  EXPECT_FALSE(t.Find("Pond/lamp/glow")->activeSelf());
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 0.5f);

  // Out through Back: the street again, and the pond keeps the light it was left with.
  t.Tap(Middle(t.Find("Pond/Back")));
  EXPECT_EQ(t.camera->parent(), t.Find("Run"));
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 1);
  t.Seconds(6);
  EXPECT_FALSE(pond->activeSelf());
  EXPECT_TRUE(t.Find("Run")->activeSelf());
  t.Tap(Middle(door));
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 0.5f);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(EighthPlace, ANameTheDayNightControllerLacksIsAnErrorAndTheRestOfThePlaceWorks) {
  struct Case {
    const char* from;
    const char* to;
  };
  for (Case c : {Case{"\"LightSwitch_1\"", "\"LightSwitch_9\""},
                 Case{"\"Back\": \"Back\",",
                      "\"Back\": \"Back\", \"NightArt\": {\"Night_99\": \"water\"},"}}) {
    SCOPED_TRACE(c.to);
    TownScene t(1920, 1080, nullptr, TownWithThePond([&](std::string& pond) {
                                       pond.replace(pond.find(c.from), std::string(c.from).size(),
                                                    c.to);
                                     }).string());
    std::string name =
        std::string(c.to).find("Night_99") != std::string::npos ? "Night_99" : "LightSwitch_9";
    EXPECT_TRUE(t.log.Contains(name, LogLevel::Error));
    t.Tap(Middle(t.w.Find("Run/entrances/Door_Pond")));
    EXPECT_EQ(t.camera->parent(), t.Find("Pond"));
  }
}

TEST(EighthPlace, TheToursLoopOverThePlacesVisitsIt) {
  TownScene t(1920, 1080, nullptr, TownWithThePond().string());
  std::string error;
  auto steps = app::ParseScript(
      "each place\n"
      "after 20 tap {door}\n"
      "after 345 screenshot {n}_{place}.png\n"
      "after 15 down 0 world -8.4 3.9\n"
      "after 2 up 0 world -8.4 3.9\n"
      "after 345 wait\n"
      "end\n",
      error);
  ASSERT_TRUE(steps) << error;
  app::ScriptPlayer player(t.w, std::move(*steps));
  std::vector<std::string> seen;
  for (int frame = 0; frame <= player.lastFrame() + 1; ++frame) {
    player.BeforeFrame(frame);
    t.Frames(1);
    for (const std::string& shot : player.ScreenshotsAfter(frame))
      if (shot == "07_Pond.png") seen.push_back(t.camera->parent()->name());
  }
  EXPECT_EQ(seen, std::vector<std::string>{"Pond"});
  EXPECT_EQ(t.camera->parent(), t.Find("Run"));
}

}  // namespace
}  // namespace tt::test
