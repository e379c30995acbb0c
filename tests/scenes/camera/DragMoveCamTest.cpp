/*
 * Checks the scrolling that starts when a held object is carried near the left or right edge of
 * the screen. Most tests press a ball in a PanTown, move the finger to a chosen pixel, let physics
 * steps run and then compare the camera or the view's edges with the pan's limits.
 */
#include <gtest/gtest.h>

#include "scenes/camera/DragMoveCam.h"
#include "tests/scenes/camera/CameraFixture.h"

namespace tt {
namespace {

using test::PanSettings;
using test::PanTown;

// Carries a ball from the middle of the screen to `px` and holds it there for a second.
struct Carry {
  const char* what;
  float Left, Right;
  // An edge band is a fifth of the 1920 pixels, 384 wide: 100 and 1820 fall inside the bands, 400
  // just misses the left one.
  float px;
  bool canMove;
  float endX;  ///< where the camera stops; NAN: where it must stay (0)
};

TEST(DragMoveCam, CarryingNearAnEdgeScrollsUntilThatLimitIsInView) {
  Carry cases[] = {
      {"left fifth", -12, 12, 100, true, NAN},
      {"right fifth", -12, 12, 1820, true, NAN},
      {"the left limit already shows", -9.6f, 12, 100, true, 0},
      {"the right limit already shows", -12, 9.6f, 1820, true, 0},
      {"the middle three fifths", -12, 12, 400, true, 0},
      {"held by the tray", -12, 12, 100, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanTown t(PanSettings{.Left = c.Left, .Right = c.Right, .ToleranceValue = 0});
    OrderContrl* ball = t.Thing({"ball", ObjType::other, {0, 2}});
    t.Frames(1);
    auto* edge = ball->GetComponent<DragMoveCam>();
    ASSERT_TRUE(edge) << "every draggable object gets one";
    EXPECT_EQ(edge->moveCamera.get(), t.pan);
    edge->canMove = c.canMove;
    Vec2 at = t.Screen({0, 2});
    t.Press(1, at);
    t.Frames(1);
    t.MoveTo(1, {c.px, at.y});
    t.Frames(1);
    // With limits at 12 the view has 12 - 9.6 = 2.4 units to go. At roughly 0.27 a step that takes
    // about nine steps, so a second leaves ample time to overrun the limit if nothing stopped it.
    t.Seconds(1);
    // NAN marks the cases that must scroll until the limit meets the view's edge; the others give
    // the camera x to expect.
    if (std::isnan(c.endX)) {
      bool left = c.px < 960;
      float shown = left ? t.ViewLeft() : t.ViewRight();
      float limit = left ? c.Left : c.Right;
      // The last step stops on the limit: a thing let go there is still inside the world.
      EXPECT_NEAR(shown, limit, 1e-4);
    } else {
      EXPECT_NEAR(t.camX(), c.endX, 1e-4);
    }
  }
}

TEST(DragMoveCam, TheStepGrowsTowardsTheEdge) {
  // The finger 96 px from the left edge: 288 px into the 384 px band, 0.3 / 1.1 a step.
  PanTown t(PanSettings{.Left = -100, .Right = 100, .ToleranceValue = 0});
  OrderContrl* ball = t.Thing({"ball", ObjType::other, {0, 2}});
  t.Frames(1);
  Vec2 at = t.Screen({0, 2});
  t.Press(1, at);
  t.Frames(1);
  t.MoveTo(1, {96, at.y});
  t.Frames(1);
  float before = t.camX();
  t.Seconds(1);  // 50 physics steps
  // 50 steps cover about 13.6 units, far from the limit at -100, so no step is cut short and the
  // average is the true step.
  EXPECT_NEAR((before - t.camX()) / 50, 0.3f / 1.1f, 1e-3);
  EXPECT_TRUE(ball->drag()->isClick);
}

TEST(DragMoveCam, NothingToScrollWithoutADragOrAPan) {
  // A plain Town has no MoveCamera, unlike PanTown, so the carry to pixel 50 below is deep in the
  // left band yet has nothing to scroll.
  test::Town t;
  OrderContrl* ball = t.Thing({"ball", ObjType::other, {0, 2}});
  t.Frames(1);
  Vec2 at = t.Screen({0, 2});
  t.input().PressFinger(1, at);
  t.Frames(1);
  t.input().MoveFinger(1, {50, at.y});
  t.Frames(1);
  t.Seconds(0.5f);
  EXPECT_FALSE(ball->GetComponent<DragMoveCam>()->moveCamera);
  EXPECT_NEAR(t.camera->node()->position().x, 0, 1e-4) << "no pan, no limits";

  Node* loose = t.w.CreateNode("loose", t.home);
  // This node has no ModelDrag, so the component must get through its frames with an empty `drag`.
  auto* edge = loose->AddComponent<DragMoveCam>();
  t.Seconds(0.5f);
  EXPECT_FALSE(edge->drag);
  EXPECT_NEAR(t.camera->node()->position().x, 0, 1e-4);
}

TEST(DragMoveCam, AFingerFarOutsideTheWindowNeverTakesTheViewPastALimit) {
  const Vec2 far[] = {{-100000, 540}, {1e9f, 540}, {-3000, -3000}, {5000, 90000}};
  for (Vec2 px : far) {
    SCOPED_TRACE(testing::Message() << px.x << ", " << px.y);
    PanTown t(PanSettings{.Left = -12, .Right = 12, .ToleranceValue = 0});
    t.Thing({"ball", ObjType::other, {0, 2}});
    t.Frames(1);
    Vec2 at = t.Screen({0, 2});
    t.Press(1, at);
    t.Frames(1);
    t.MoveTo(1, px);
    t.Seconds(1);
    // Only the bounds are checked, since the fingers lie on different sides; the view may stop
    // anywhere between the limits.
    EXPECT_GE(t.ViewLeft(), -12 - 1e-4f);
    EXPECT_LE(t.ViewRight(), 12 + 1e-4f);
  }
}

}  // namespace
}  // namespace tt
