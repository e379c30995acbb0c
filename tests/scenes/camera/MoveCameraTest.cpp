/*
 * Steers the camera pan with simulated fingers and checks where the camera's x ends up. Most cases
 * build a PanTown, whose view is 19.2 units wide; at full sensitivity a swipe of 100 pixels moves
 * the camera 1 unit the opposite way. Gestures are pressed, moved and lifted in steps, and the
 * frames run between the steps are what let the pan notice each change.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/reflection/AssetDatabase.h"
#include "tests/scenes/camera/CameraFixture.h"

namespace tt {
namespace {

using test::PanTown;

TEST(MoveCamera, FirstFrameFindsTheLimitsOfTheCameraX) {
  PanTown t;
  // A 38.4-wide place seen 19.2 wide: the camera centre may go from -9.6 to 9.6.
  EXPECT_NEAR(t.pan->Min, -9.6f, 1e-4);
  EXPECT_NEAR(t.pan->Max, 9.6f, 1e-4);
  EXPECT_EQ(t.pan->_Camera.get(), t.w.Find("UICamera")->GetComponent<Camera>());
  EXPECT_EQ(t.pan->MainCamTf.get(), t.camera->node());
  // A new location's limits take effect through _Init, wherever the camera stands.
  t.SetCamX(3);
  // Each limit is the place's edge moved in by half the view, 9.6: -12 + 9.6 = -2.4 and 30 - 9.6 =
  // 20.4. The camera standing at 3 does not enter into it.
  t.pan->Left = -12;
  t.pan->Right = 30;
  t.pan->_Init();
  EXPECT_NEAR(t.pan->Min, -2.4f, 1e-4);
  EXPECT_NEAR(t.pan->Max, 20.4f, 1e-4);
}

TEST(MoveCamera, FirstFrameRegistersTheCommonSoundsInOrder) {
  AssetDatabase assets("content");
  assets.MakeCurrent();
  test::Town t;
  SoundPool* pool = SoundPool::GetInstance();
  t.camera->node()->AddComponent<MoveCamera>();
  t.Frames(1);
  // Asserted rather than expected, because the loop below would index past the end of a shorter
  // list.
  ASSERT_EQ(pool->SoundPoolList.size(), 5u);
  const char* expected[] = {"eat", "Click1", "Click2", "Click3", "Click4"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(expected[i]);
    auto& clip = pool->SoundPoolList[i]->clip;
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->name.find(expected[i]), std::string::npos) << clip->name;
    EXPECT_GT(clip->length, 0);
  }
}

TEST(MoveCamera, TheSceneryFollowsTheFingerWithinTheLimitsAndTheTolerance) {
  struct Case {
    const char* what;
    // dx is in pixels, startX and endX in world units. A drag of -300 gives +3 at sensitivity 1
    // and +1.5 at 0.5. From 9, a drag of -1400 would reach 23, but the pan stops at 9.6 + 0.49 =
    // 10.09.
    float sensitivity, startX, dx, endX;
  } cases[] = {
      {"to the right", 1, 0, -300, 3},
      {"to the left", 1, 0, 250, -2.5f},
      {"half as fast", 0.5f, 0, -300, 1.5f},
      {"stops past the right limit", 1, 9, -1400, 9.6f + 0.49f},
      {"stops past the left limit", 1, -9, 1400, -9.6f - 0.49f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanTown t({.sensitivityAmt = c.sensitivity});
    t.SetCamX(c.startX);
    t.Swipe(1, 1500, c.dx);
    EXPECT_NEAR(t.camX(), c.endX, 1e-4);
    // A finger held still does not drift the view.
    t.Frames(3);
    EXPECT_NEAR(t.camX(), c.endX, 1e-4);
    // Lifted exactly where the swipe ended, so the release adds no movement of its own.
    t.Lift(1, {1500 + c.dx, 540});
    t.Seconds(0.5f);
    EXPECT_NEAR(t.camX(), c.endX, 1e-4) << "without the spring nothing pulls back";
    EXPECT_LT(t.pan->FingerID, 0);
  }
}

TEST(MoveCamera, TheRubberBandHalvesTheDragHalfwayIntoTheToleranceAndSpringsBack) {
  // Tolerance 2: the view 1 unit past a limit is halfway into the band.
  struct Case {
    const char* what;
    // Inside the limits 20 pixels move the full 0.2. One unit into a band of 2, half the drag gets
    // through, so the camera goes from 10.6 to 10.7 only.
    float startX, dx, endX;
  } cases[] = {
      {"inside the limits", 0, -20, 0.2f},
      {"halfway past the right", 9.6f + 1, -20, 9.6f + 1.1f},
      {"halfway past the left", -9.6f - 1, 20, -9.6f - 1.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanTown t({.ToleranceValue = 2, .UseSpring = true});
    t.SetCamX(c.startX);
    t.Swipe(1, 1000, c.dx);
    EXPECT_NEAR(t.camX(), c.endX, 1e-4);
  }

  // Released 1.1 past the right limit: back to Max in 1.1 × 0.125 s.
  PanTown t({.ToleranceValue = 2, .UseSpring = true});
  t.SetCamX(9.6f + 1);
  t.Swipe(1, 1000, -20);
  t.Lift(1, {980, 540});
  t.Frames(1);
  // The way back takes 1.1 × 0.125 = 0.1375 s, so this look comes just before its end and the next
  // one, 0.05 s later, just after it.
  t.Seconds(0.12f);
  EXPECT_GT(t.camX(), 9.6f + 1e-3) << "still on its way back";
  t.Seconds(0.05f);
  EXPECT_NEAR(t.camX(), 9.6f, 1e-4);
  EXPECT_NEAR(t.ViewRight(), 19.2f, 1e-4);
}

TEST(MoveCamera, TheLatestFingerDownTakesThePanOver) {
  PanTown t;
  t.Swipe(1, 1000, -100);
  EXPECT_NEAR(t.camX(), 1, 1e-4);
  t.Press(2, {500, 300});
  t.Frames(1);
  EXPECT_EQ(t.pan->FingerID, 2);
  t.MoveTo(1, {600, 540});
  t.Frames(1);
  EXPECT_NEAR(t.camX(), 1, 1e-4) << "the first finger no longer pans";
  // From 500 to 300 is -200 pixels, measured from where the second finger went down, so 2 units
  // are added to the 1 already there and the view does not jump at the takeover.
  t.MoveTo(2, {300, 300});
  t.Frames(1);
  EXPECT_NEAR(t.camX(), 3, 1e-4);
  t.Lift(1, {600, 540});
  t.Frames(1);
  EXPECT_EQ(t.pan->FingerID, 2) << "the end of another finger leaves the pan alone";
  t.MoveTo(2, {200, 300});
  t.Frames(1);
  EXPECT_NEAR(t.camX(), 4, 1e-4);
}

TEST(MoveCamera, NoPanWhileAnObjectIsDragged) {
  PanTown t;
  OrderContrl* ball = t.Thing({"ball", ObjType::other, {0, 2}});
  t.Frames(1);
  Vec2 onBall = t.Screen({0, 2});
  t.Press(1, onBall);
  t.Frames(1);
  t.MoveTo(1, onBall + Vec2{-150, 0});
  t.Frames(1);
  ASSERT_TRUE(ball->isCarried());
  EXPECT_NEAR(t.camX(), 0, 1e-4) << "the carrying finger does not pan";
  t.Swipe(2, 1500, -400);
  t.MoveTo(2, {900, 540});
  t.Frames(2);
  EXPECT_NEAR(t.camX(), 0, 1e-4) << "nor does another finger meanwhile";
  // Once the object is let go, the scenery finger pans again.
  t.Lift(1, onBall + Vec2{-150, 0});
  t.Lift(2, {900, 540});
  t.Frames(2);
  // A result of exactly 1 also shows that the distance finger 2 travelled during the carry was
  // dropped and not saved up for later.
  t.Swipe(3, 900, -100);
  EXPECT_NEAR(t.camX(), 1, 1e-4);
}

TEST(MoveCamera, ADisabledPanIgnoresFingers) {
  PanTown t;
  t.pan->SetEnabled(false);
  t.Swipe(1, 1000, -300);
  EXPECT_NEAR(t.camX(), 0, 1e-4);
}

}  // namespace
}  // namespace tt
