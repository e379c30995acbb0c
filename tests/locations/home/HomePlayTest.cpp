#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "environment/ambient/Bees.h"
#include "locations/home/Bacteria.h"
#include "locations/home/Clock.h"
#include "locations/home/HomeOtherEvents.h"
#include "scenes/MoveCamera.h"
#include "tests/scenes/TownScene.h"

// A child's gestures in the real town: the home entered through the street's door, its
// toys tapped and dragged where they stand.

namespace tt::test {
namespace {

struct Home : TownScene {
  HomeOtherEvents* toys = nullptr;
  Home() {
    Tap({-7.5f, -1.6f, 0});  // the street's home door
    Seconds(6);              // the loading panel hides after 5 s
    Node* n = Find("Home/rooms/toys");
    toys = n ? n->GetComponent<HomeOtherEvents>() : nullptr;
  }
  /// Where the child has panned the view to.
  void LookAt(float x) {
    Vec3 p = camera->position();
    camera->SetPosition({x, p.y, p.z});
    Frames(1);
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
  Node* glow = t.Find("Home/lamp/glow");
  ASSERT_NE(glow, nullptr);
  auto* light = glow->GetComponent<SpriteRenderer>();
  const Vec3 sun = t.Find("Home/SunMoon")->position(),
             lamp = t.Find("Home/lamp")->position() + Vec3{0, 1.5f, 0};
  auto glowing = [&] { return glow->activeInHierarchy() ? light->color.a : 0.0f; };
  EXPECT_NEAR(glowing(), 0, 1e-3) << "by day";
  t.Tap(sun);
  t.Seconds(2.5f);
  EXPECT_NEAR(glowing(), 1, 1e-3) << "at night";
  t.Tap(lamp);
  EXPECT_NEAR(glowing(), 0, 1e-3) << "switched off at night";
  t.Tap(lamp);
  EXPECT_NEAR(glowing(), 1, 1e-3) << "switched on again";
  t.Tap(sun);
  t.Seconds(2.5f);
  EXPECT_NEAR(glowing(), 0, 1e-3) << "the next morning";
  // Switched off by day it stays dark when night falls, and lights up when switched on.
  t.Tap(lamp);
  t.Tap(sun);
  t.Seconds(2.5f);
  EXPECT_NEAR(glowing(), 0, 1e-3);
  t.Tap(lamp);
  EXPECT_NEAR(glowing(), 1, 1e-3);
  EXPECT_EQ(t.Errors(), 0);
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
  t.LookAt(-24);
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

TEST(HomePlay, TheHiddenRoomWidensThePanAndStaysWideOnTheNextVisit) {
  Home t;
  auto* pan = t.camera->GetComponent<MoveCamera>();
  ASSERT_NE(pan, nullptr);
  t.LookAt(20);
  t.Tap({26.2f, 0.8f, 0});  // the switch
  EXPECT_FLOAT_EQ(pan->Right, 41);
  t.Seconds(2.5f);
  t.Tap({-8.4f + t.camera->position().x, 4.3f, 0});  // back to the street
  t.Seconds(6);
  ASSERT_FALSE(t.Find("Home")->activeSelf());
  t.Tap({-7.5f, -1.6f, 0});
  t.Seconds(0.5f);
  EXPECT_NE(pan->Right, 39.6f);
  t.Seconds(0.2f);
  EXPECT_FLOAT_EQ(pan->Right, 39.6f);
  EXPECT_EQ(t.Errors(), 0);
}

// The closed room ends the view at the secret wall, on entry as after closing it; opened,
// the view reaches into the room and the back control and the night overlay follow it.
TEST(HomePlay, TheViewEndsAtTheClosedRoomAndTheFrameFollowsIntoTheOpenRoom) {
  Home t;
  auto* pan = t.camera->GetComponent<MoveCamera>();
  ASSERT_NE(pan, nullptr);
  EXPECT_FLOAT_EQ(pan->Right, 28);
  t.LookAt(20);
  t.Tap({26.2f, 0.8f, 0});  // the switch
  t.Seconds(2.5f);
  ASSERT_FLOAT_EQ(pan->Right, 41);
  const float farthest = pan->Max + pan->ToleranceValue;
  t.LookAt(farthest);
  EXPECT_NEAR(t.Find("Home/Back")->position().x, farthest - 8.4f, 1e-3f);
  EXPECT_NEAR(t.Find("Home/night")->position().x, farthest, 1e-3f);
  t.Tap({26.2f, 0.8f, 0});
  EXPECT_FLOAT_EQ(pan->Right, 28);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(HomePlay, SixGermsTappedCelebrateAndTheGameClosesItself) {
  Home t;
  t.LookAt(35);
  t.Tap({26.2f, 0.8f, 0});  // open the hidden room
  t.Seconds(2.5f);
  t.LookAt(41);
  t.Tap(t.Find("Home/rooms/germ_game/germ_box")->position() + Vec3{0, 0.6f, 0});
  t.Frames(2);
  Node* game = t.Find("Home/rooms/germ_game/germs");
  ASSERT_TRUE(game->activeSelf());
  auto* pan = t.camera->GetComponent<MoveCamera>();
  EXPECT_FALSE(pan->enabled());
  for (auto* g : game->GetComponentsInChildren<Bacteria>()) {
    t.Tap(g->node()->position());
    t.Frames(3);
  }
  EXPECT_EQ(Bacteria::count, 6);
  EXPECT_TRUE(pan->enabled());
  t.Seconds(5.2f);
  EXPECT_FALSE(game->activeSelf());
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
