#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "environment/ambient/Bees.h"
#include "locations/home/Bacteria.h"
#include "locations/home/Clock.h"
#include "locations/home/HomeOtherEvents.h"
#include "scenes/camera/MoveCamera.h"
#include "tests/scenes/LampGlow.h"
#include "tests/scenes/TownScene.h"
#include "tests/support/Pixels.h"

// A child's gestures in the real town: the home entered through the street's door, its
// toys tapped and dragged where they stand.

namespace tt::test {
namespace {

struct Home : TownScene {
  HomeOtherEvents* toys = nullptr;
  MoveCamera* pan = nullptr;
  Home() {
    Enter();
    Node* n = Find("Home/rooms/toys");
    toys = n ? n->GetComponent<HomeOtherEvents>() : nullptr;
    pan = camera ? camera->GetComponent<MoveCamera>() : nullptr;
  }
  void Enter() {
    Tap({-7.5f, -1.6f, 0});  // the street's home door
    Seconds(6);              // the loading panel hides after 5 s
  }
  /// The back control's corner of the screen, whether or not it shows there.
  void TapBack() {
    Tap({-8.4f + camera->position().x, 3.9f, 0});
    Seconds(6);
  }
  void OpenHiddenRoom() {
    const Vec3 lever = Find("Home/rooms/hidden_room/switch")->position();
    PanTo(lever);
    Tap(lever);
    Seconds(2.5f);
  }
  /// Whether the whole of the node's collider shows on the screen.
  bool WhollyOnScreen(Node* n) {
    const Bounds b = n->GetComponent<Collider>()->bounds();
    return OnScreen(b.min(), 0) && OnScreen(b.max(), 0);
  }
  /// Pans to the germ box and taps it: the game opens where the child looks.
  Node* OpenGermGame() {
    Node* box = Find("Home/rooms/germ_game/germ_box");
    PanTo(box->position());
    if (!WhollyOnScreen(box)) return nullptr;
    Tap(box->position() + Vec3{0, 0.6f, 0});
    Frames(2);
    Node* game = Find("Home/rooms/germ_game/germs");
    return game->activeSelf() ? game : nullptr;
  }
  void TapEveryGerm(Node* game) {
    for (auto* g : game->GetComponentsInChildren<Bacteria>()) {
      Tap(g->node()->position());
      Frames(3);
    }
  }
};

TEST(HomePlay, ThreeTapsOnTheLightLeaveTheRoomOneStepDarker) {
  Home t;
  ASSERT_TRUE(t.Find("Home")->activeSelf());
  ASSERT_NE(t.toys, nullptr);
  const float start = SceneContrl::NowLuminance;
  for (int i = 0; i < 3; ++i) {
    t.Tap({-1.2f, 4.2f, 0});
    t.Seconds(1.5f);
  }
  EXPECT_EQ(t.toys->count_lz, 3);
  EXPECT_NEAR(SceneContrl::NowLuminance, start - 0.072f, 1e-5f);
  auto* glow = t.Find("Home/rooms/toys/light/glow")->GetComponent<SpriteRenderer>();
  EXPECT_NEAR(glow->color.a, 0, 1e-3f) << "the light is off after an odd number of taps";
  EXPECT_EQ(t.Errors(), 0);
}

TEST(HomePlay, AtNightTheLightSwitchedOffDarkensTheRoom) {
  Home t;
  auto* day = t.camera->GetComponent<BGContrl>();
  ASSERT_TRUE(day && day->Light);
  t.Tap({7.4f + t.camera->position().x, 4.1f, 0});  // the home's sun: night falls
  t.Seconds(2.5f);
  ASSERT_EQ(BGContrl::SM_Count % 2, 1);
  EXPECT_NEAR(day->Light->color.a, 1 - SceneContrl::NowLuminance, 1e-3f);
  t.Tap({-1.2f, 4.2f, 0});
  t.Seconds(0.6f);
  EXPECT_NEAR(day->Light->color.a, 1 - SceneContrl::NowLuminance, 1e-3f);
  EXPECT_GT(day->Light->color.a, 0.07f) << "the room is darker with the light off";
  EXPECT_EQ(t.Errors(), 0);
}

TEST(HomePlay, TheLampGlowsAtNightOnlyAndItsSwitchPutsTheGlowOutAndBack) {
  Home t;
  ExpectTheLampGlowsAtNightOnly(t, "Home");
}

TEST(HomePlay, TheBeeClockLetsOutItsSwarmAndATapTakesABeeAway) {
  Home t;
  auto* clock = t.Find("Home/rooms/beeclock")->GetComponent<Clock>();
  ASSERT_NE(clock, nullptr);
  t.Tap(clock->node()->position());
  t.Seconds(5);
  EXPECT_EQ(clock->count, 10);
  auto bees = t.Find("Home")->GetComponentsInChildren<Bees>();
  ASSERT_EQ(bees.size(), 10u);
  // A bee that flew into the view, tapped where it hovers.
  Bees* visible = nullptr;
  for (auto* b : bees)
    if (std::fabs(b->node()->position().x - t.camera->position().x) < 8) visible = b;
  ASSERT_NE(visible, nullptr);
  t.Tap(visible->node()->position());
  t.Frames(2);
  EXPECT_EQ(clock->count, 9);
  t.Tap(clock->node()->position());
  t.Seconds(2);
  EXPECT_EQ(t.Find("Home")->GetComponentsInChildren<Bees>().size(), 9u)
      << "no swarm while bees fly";
  EXPECT_EQ(t.Errors(), 0);
}

TEST(HomePlay, TheBowlFillsWhenHeldUnderTheRunningTap) {
  Home t;
  t.PanTo(t.Find("Home/rooms/toys/sink/tap")->position());
  Node* bowl = t.Find("Home/rooms/toys/sink/Bowl");
  Node* point = t.Find("Home/rooms/toys/sink/tap/WaterPoint");
  auto* water = bowl->GetChild(0)->GetComponent<SpriteRenderer>();
  t.Tap(t.Find("Home/rooms/toys/sink/tap")->position());
  t.Seconds(1);
  EXPECT_EQ(t.toys->ClickCount_Water, 1);
  // A held thing sits one unit above the finger: the bowl's top ends below the point.
  const Vec3 under = point->position() - Vec3{0, 1.0f + 0.6f, 0};
  Vec3 from = bowl->position();
  Input& input = t.w.Get<Input>();
  input.PressMouse(t.ScreenPoint(from));
  t.Frames(2);
  for (int i = 1; i <= 20; ++i) {
    input.MoveMouse(t.ScreenPoint(from + (under - from) * (i / 20.0f)));
    t.Frames(1);
  }
  t.Seconds(1.2f);
  EXPECT_NEAR(water->color.a, 1, 1e-3f);
  input.ReleaseMouse(t.ScreenPoint(under));
  t.Seconds(2);
  EXPECT_EQ(t.Errors(), 0);
}

// The fire burns in the closed door's window while the oven bakes, and goes out with the
// bake; the apple is carried across the home to it, the view scrolling as the finger nears
// the edge.
TEST(HomePlay, TheOvenShowsItsFireWhileItBakes) {
  Home t;
  auto backend = SdlRenderer::CreateOffscreen(1920, 1080);
  ASSERT_TRUE(backend);
  t.w.Get<RenderService>().SetBackend(backend.get());
  Node* oven = t.Find("Home/rooms/kitchen_oven/oven");
  const Vec3 window = t.Find("Home/rooms/kitchen_oven/door_closed")->position() + Vec3{0, 0.9f, 0};
  auto fireShows = [&] {
    t.Frames(1);
    PixelImage image;
    EXPECT_TRUE(backend->ReadPixels(image));
    const Vec2 at = t.ScreenPoint(window);
    const int x = static_cast<int>(at.x), y = 1080 - static_cast<int>(at.y);
    return test::AnyNear(image, x - 80, y - 40, x + 80, y + 40, 0xff, 0x8a, 0x2a);
  };
  Node* apple = t.Find("Home/things/apple");
  t.PanTo(oven->position());
  EXPECT_FALSE(fireShows()) << "idle";
  t.Tap(window);  // the door opens
  t.PanTo(apple->position());
  Input& input = t.w.Get<Input>();
  input.PressMouse(t.ScreenPoint(apple->position()));
  t.Frames(2);
  input.MoveMouse({20, 400});
  for (int i = 0; i < 600 && t.ScreenPoint(oven->position()).x < 700; ++i) t.Frames(1);
  input.MoveMouse(t.ScreenPoint(oven->position() - Vec3{0, 1, 0}));
  t.Frames(1);
  input.ReleaseMouse(t.ScreenPoint(oven->position() - Vec3{0, 1, 0}));
  t.Seconds(1);
  ASSERT_EQ(apple->parent(), oven) << "the apple is in the oven";
  t.Tap(window - Vec3{0, 1.2f, 0});  // the open door, hanging below: it closes and bakes
  t.Seconds(0.5f);
  EXPECT_TRUE(fireShows()) << "baking";
  t.Seconds(2);
  EXPECT_FALSE(fireShows()) << "baked";
  t.w.Get<RenderService>().SetBackend(nullptr);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(HomePlay, TheChairSlidesWithTheFingerAndStopsAtItsLimits) {
  Home t;
  Node* chair = t.Find("Home/rooms/chair");
  Input& input = t.w.Get<Input>();
  input.PressMouse(t.ScreenPoint({3.2f, -2.4f, 0}));
  t.Frames(1);
  const float cameraX = t.camera->position().x;
  for (float x : {6.0f, 9.2f, 1.0f, 4.5f}) {
    input.MoveMouse(t.ScreenPoint({x, -2.4f, 0}));
    t.Frames(1);
    EXPECT_NEAR(chair->position().x, std::clamp(x, 2.0f, 8.0f), 1e-3f) << x;
  }
  input.ReleaseMouse(t.ScreenPoint({4.5f, -2.4f, 0}));
  t.Frames(2);
  EXPECT_FLOAT_EQ(t.camera->position().x, cameraX) << "sliding the chair does not pan the view";
  EXPECT_EQ(t.Errors(), 0);
}

// Slid in front of the floor lamp, the chair is what a finger on it takes: a tap on it
// leaves the lamp as it was, and a drag takes the chair away without panning the view.
TEST(HomePlay, TheChairLeftInFrontOfTheLampIsTakenAgain) {
  Home t;
  Node* chair = t.Find("Home/rooms/chair");
  Node* glow = t.Find("Home/lamp/glow");
  const bool lit = glow->activeSelf();
  const Vec3 lamp = t.Find("Home/lamp")->position();
  Input& input = t.w.Get<Input>();
  auto slide = [&](float to) {
    const float from = chair->position().x, cameraX = t.camera->position().x;
    input.PressMouse(t.ScreenPoint({from, -2.4f, 0}));
    t.Frames(1);
    for (int i = 1; i <= 10; ++i) {
      input.MoveMouse(t.ScreenPoint({from + (to - from) * i / 10, -2.4f, 0}));
      t.Frames(1);
    }
    input.ReleaseMouse(t.ScreenPoint({to, -2.4f, 0}));
    t.Seconds(1);
    EXPECT_NEAR(chair->position().x, to, 1e-3f);
    EXPECT_FLOAT_EQ(t.camera->position().x, cameraX) << "no pan";
  };
  slide(lamp.x);
  t.Tap({lamp.x, -2.4f, 0});
  EXPECT_EQ(glow->activeSelf(), lit) << "the tap was the chair's";
  slide(3);
  EXPECT_EQ(glow->activeSelf(), lit);
  EXPECT_EQ(t.Errors(), 0);
}

// A finger still on the chair when another taps Back lifts on the street; on the next visit
// the chair is free for any finger.
TEST(HomePlay, TheChairHeldWhileTheHomeIsLeftIsFreeOnTheNextVisit) {
  Home t;
  Node* chair = t.Find("Home/rooms/chair");
  Input& input = t.w.Get<Input>();
  input.PressFinger(1, t.ScreenPoint({3.2f, -2.4f, 0}));
  t.Frames(1);
  input.MoveFinger(1, t.ScreenPoint({4.0f, -2.4f, 0}));
  t.Frames(1);
  ASSERT_NEAR(chair->position().x, 4, 1e-3f);
  t.TapBack();
  ASSERT_FALSE(t.Find("Home")->activeSelf());
  input.ReleaseFinger(1, t.ScreenPoint({4.0f, -2.4f, 0}));
  t.Frames(1);
  t.Enter();
  input.PressMouse(t.ScreenPoint({4.0f, -2.4f, 0}));
  t.Frames(1);
  input.MoveMouse(t.ScreenPoint({6.5f, -2.4f, 0}));
  t.Frames(1);
  input.ReleaseMouse(t.ScreenPoint({6.5f, -2.4f, 0}));
  t.Frames(1);
  EXPECT_NEAR(chair->position().x, 6.5f, 1e-3f);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(HomePlay, TheHiddenRoomWidensThePanAndStaysWideOnTheNextVisit) {
  Home t;
  ASSERT_NE(t.pan, nullptr);
  t.OpenHiddenRoom();
  EXPECT_FLOAT_EQ(t.pan->Right, 41);
  t.TapBack();
  ASSERT_FALSE(t.Find("Home")->activeSelf());
  t.Tap({-7.5f, -1.6f, 0});
  t.Seconds(0.5f);
  EXPECT_NE(t.pan->Right, 39.6f);
  t.Seconds(0.2f);
  EXPECT_FLOAT_EQ(t.pan->Right, 39.6f);
  EXPECT_EQ(t.Errors(), 0);
}

// The closed room ends the view at the secret wall, on entry as after closing it; opened,
// the view reaches into the room and the back control and the night overlay follow a
// finger that stretches it past the end.
TEST(HomePlay, TheViewEndsAtTheClosedRoomAndTheFrameFollowsIntoTheOpenRoom) {
  Home t;
  ASSERT_NE(t.pan, nullptr);
  EXPECT_FLOAT_EQ(t.pan->Right, 28);
  t.OpenHiddenRoom();
  ASSERT_FLOAT_EQ(t.pan->Right, 41);
  t.PanTo({100, 0, 0});
  EXPECT_NEAR(t.camera->position().x, t.pan->Max, 1e-3f) << "sprung back to the end";
  Input& input = t.w.Get<Input>();
  input.PressMouse({1800, 700});
  t.Frames(1);
  for (int i = 1; i <= 10; ++i) {
    input.MoveMouse({1800 - 168.0f * i, 700});
    t.Frames(1);
  }
  const float stretched = t.camera->position().x;
  EXPECT_GT(stretched, t.pan->Max + 0.5f);
  EXPECT_LT(stretched, t.pan->Max + t.pan->ToleranceValue);
  EXPECT_NEAR(t.Find("Home/Canvas/Back")->position().x, stretched - 8.4f, 1e-3f);
  EXPECT_NEAR(t.Find("Home/night")->position().x, stretched, 1e-3f);
  input.ReleaseMouse({120, 700});
  t.Seconds(1);
  t.PanTo(t.Find("Home/rooms/hidden_room/switch")->position());
  t.Tap(t.Find("Home/rooms/hidden_room/switch")->position());
  EXPECT_FLOAT_EQ(t.pan->Right, 28);
  EXPECT_EQ(t.Errors(), 0);
}

// Slid open, the right leaf stops short of the secret door, so the passage the risen door
// leaves is not filled by a leaf; the secret wall stands on the floor, closed as after
// closing again.
TEST(HomePlay, TheOpenLeavesKeepClearOfTheSecretDoorwayAndTheSecretWallStandsOnTheFloor) {
  Home t;
  Node* right = t.Find("Home/rooms/toys/doors/right");
  auto* wall = t.Find("Home/rooms/hidden_room/wall")->GetComponent<SpriteRenderer>();
  const Bounds doorway =
      t.Find("Home/rooms/hidden_room/door")->GetComponent<SpriteRenderer>()->bounds();
  const float floor = -3.3f;
  EXPECT_NEAR(wall->bounds().min().y, floor, 0.03f);
  t.PanTo(right->position());
  const float closedX = right->position().x;
  t.Tap(right->position());
  t.Seconds(1);
  ASSERT_GT(right->position().x, closedX + 3) << "the leaves slid open";
  t.OpenHiddenRoom();
  EXPECT_LT(right->GetComponent<SpriteRenderer>()->bounds().max().x, doorway.min().x);
  t.Tap(t.Find("Home/rooms/hidden_room/switch")->position());
  t.Seconds(2.5f);
  EXPECT_NEAR(wall->bounds().min().y, floor, 0.03f);
  EXPECT_EQ(t.Errors(), 0);
}

// The germ box stands in the open hidden room where a swipe brings it into view, on the
// visit that opened the room and on later ones, whose pan ends a little shorter.
TEST(HomePlay, TheGermBoxIsReachedByPanningAndSixGermsTappedCloseTheGame) {
  Home t;
  ASSERT_NE(t.pan, nullptr);
  t.OpenHiddenRoom();
  for (const char* visit : {"the visit that opened the room", "a later visit"}) {
    SCOPED_TRACE(visit);
    Node* game = t.OpenGermGame();
    ASSERT_NE(game, nullptr) << "the germ box shows and a tap opens the game";
    EXPECT_FALSE(t.pan->enabled());
    t.TapEveryGerm(game);
    EXPECT_EQ(Bacteria::count, 6);
    EXPECT_TRUE(t.pan->enabled());
    t.Seconds(5.2f);
    EXPECT_FALSE(game->activeSelf());
    t.TapBack();
    ASSERT_FALSE(t.Find("Home")->activeSelf());
    t.Enter();
  }
  EXPECT_FLOAT_EQ(t.pan->Right, 39.6f);
  EXPECT_EQ(t.Errors(), 0);
}

// The back control hides with the rest of the controls while the germ game is open, so the
// home is not left with its camera locked; after the game it leads out, and the next visit
// pans and shows the tray as usual.
TEST(HomePlay, WhileTheGermGameIsOpenTheHomeIsNotLeftAndTheNextVisitPlaysAsUsual) {
  Home t;
  t.OpenHiddenRoom();
  Node* game = t.OpenGermGame();
  ASSERT_NE(game, nullptr);
  Node* back = t.Find("Home/Canvas/Back");
  EXPECT_FALSE(back->activeInHierarchy());
  t.TapBack();
  EXPECT_TRUE(t.Find("Home")->activeSelf()) << "no way out while the game is open";
  t.TapEveryGerm(game);
  t.Seconds(5.2f);
  ASSERT_FALSE(game->activeSelf());
  EXPECT_TRUE(back->activeInHierarchy());
  t.TapBack();
  ASSERT_FALSE(t.Find("Home")->activeSelf());
  t.Enter();
  EXPECT_TRUE(t.pan->enabled());
  EXPECT_TRUE(t.Find("Home/Main Camera/Canvas/OpenBtn")->activeInHierarchy()) << "the tray";
  const float before = t.camera->position().x;
  t.Swipe(1200, 600);
  EXPECT_GT(t.camera->position().x, before + 3) << "the view pans";
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
