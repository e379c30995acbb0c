#include <gtest/gtest.h>

#include "tests/scenes/camera/CameraFixture.h"

namespace tt {
namespace {

using test::PanSettings;
using test::PanTown;

// A 1x1 ball let go at `at` while the place's limits are -12..12 and the view, with the
// camera at `camX`, spans camX - 9.6..camX + 9.6. Whatever the view shows, the ball comes
// back inside the limits and inside the view's height, on every side it left. (The ground
// line ends at x +-9, so where the balls end no fall follows.)
TEST(OutWorldBound, AnObjectReleasedOutsideIsPulledBackIntoViewAndTheWorld) {
  struct Case {
    const char* what;
    float camX;
    Vec2 at;
    Vec2 end;  ///< where it is when the 0.1 s pull-back ends
  } cases[] = {
      {"beyond the left limit", 0, {-12.3f, 1}, {-9.6f + 0.5f, 1}},
      {"beyond the right limit", 0, {12.4f, 1}, {9.6f - 0.5f, 1}},
      {"beyond the left limit and the bottom", 0, {-12.3f, -5.7f}, {-9.6f + 0.5f, -5.4f + 0.5f}},
      {"beyond the right limit and the bottom", 0, {12.4f, -5.7f}, {9.6f - 0.5f, -5.4f + 0.5f}},
      {"above the top", 0, {9.3f, 6.2f}, {9.3f, 5.4f - 0.5f}},
      {"above the top and beyond the right", 0, {12.4f, 6.2f}, {9.6f - 0.5f, 5.4f - 0.5f}},
      // The edge scroll or the rubber band has taken the view past a limit: the limit,
      // not the view's edge, is where the ball stops.
      {"view past the left limit", -2.7f, {-12.6f, 1}, {-12 + 0.5f, 1}},
      {"view past the right limit", 2.7f, {12.6f, 1}, {12 - 0.5f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanTown t(PanSettings{.Left = -12, .Right = 12, .ToleranceValue = 0});
    OrderContrl* ball = t.Thing({"ball", ObjType::other, {0, 2}});
    t.Frames(1);
    ASSERT_EQ(ball->panRange(), t.pan);
    Vec2 finger = t.Screen({0, 2});
    t.Press(1, finger);
    t.Frames(1);
    ball->drag()->Canmove = false;
    t.SetCamX(c.camX);
    ball->SetPosition({c.at.x, c.at.y, 0});
    t.Lift(1, finger);
    t.Frames(2);
    EXPECT_EQ(ball->placementsSinceLift(), 0) << "placed only once it is back";
    t.Seconds(0.1f);
    EXPECT_NEAR(ball->position().x, c.end.x, 1e-4);
    EXPECT_NEAR(ball->position().y, c.end.y, 1e-4);
    EXPECT_EQ(ball->placementsSinceLift(), 1);
  }
}

TEST(OutWorldBound, WithoutATrayCameraTheMainCameraBoundsTheHeight) {
  // The line-up has no "UICamera": a character let go above the top still comes back.
  PanTown t(PanSettings{.Left = -12, .Right = 12, .ToleranceValue = 0});
  t.w.DestroyImmediate(t.w.Find("UICamera"));
  OrderContrl* cat = t.Character({9.3f, 2});
  t.Frames(1);
  Vec2 finger = t.Screen({9.3f, 2.5f});
  t.Press(1, finger);
  t.Frames(1);
  ASSERT_TRUE(cat->drag()->isClick);
  cat->drag()->Canmove = false;
  cat->SetPosition({9.3f, 6.5f, 0});
  t.Lift(1, finger);
  t.Frames(2);
  t.Seconds(0.1f);
  EXPECT_NEAR(cat->position().y, 5.4f - 1, 1e-4) << "its 2-unit box, centred, under the top";
}

TEST(OutWorldBound, WithinTheLimitsTheObjectIsPlacedAtOnce) {
  PanTown t(PanSettings{.Left = -12, .Right = 12, .ToleranceValue = 0});
  OrderContrl* ball = t.Thing({"ball", ObjType::other, {0, 2}});
  t.Frames(1);
  Vec2 finger = t.Screen({0, 2});
  t.Press(1, finger);
  t.Frames(1);
  ball->drag()->Canmove = false;
  ball->SetPosition({-11, 1, 0});  // off screen but inside the place
  t.Lift(1, finger);
  t.Frames(2);
  EXPECT_EQ(ball->placementsSinceLift(), 1);
  EXPECT_NEAR(ball->position().x, -11, 1e-4);
}

}  // namespace
}  // namespace tt
