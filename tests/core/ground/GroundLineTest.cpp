/*
 * Checks the height a LinearEquation reports under a position, given child nodes as the points of
 * a broken line. The height is interpolated between the neighbours to the left and right, and
 * negative infinity stands for no ground. MakeGround builds one line that both tests use, with a
 * slope, a flat part and a step.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/LinearEquation.h"
#include "engine/scene/World.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

constexpr float kNone = -std::numeric_limits<float>::infinity();

// A ground line with a slope, a flat stretch and a vertical step at x = 4.
LinearEquation* MakeGround(World& w) {
  Node* ground = w.CreateNode("Ground");
  // Offsets the local points by -3, so their world heights are -3, -1, -1, 1 and 1.
  ground->SetPosition({0, -3, 0});
  for (Vec3 p : {Vec3{-4, 0}, Vec3{0, 2}, Vec3{4, 2}, Vec3{4, 4}, Vec3{8, 4}})
    w.CreateNode("p", ground)->SetLocalPosition(p);
  auto* line = ground->AddComponent<LinearEquation>();
  test::StepFrames(w, 1);
  return line;
}

TEST(GroundLine, HeightUnderAPointFollowsTheBrokenLine) {
  World w;
  LinearEquation* line = MakeGround(w);
  ASSERT_EQ(line->PointList.size(), 5u);
  // For example, x -2 is halfway from (-4, -3) to (0, -1), giving -2; x 6 is halfway from (4, -1)
  // to (8, 1), giving 0.
  struct Case {
    const char* what;
    Vec3 pos;
    float expected;
  } cases[] = {
      {"on the slope", {-2, 10}, -2},
      {"exactly on a point: it is the left neighbour", {0, 10}, -1},
      {"flat stretch", {2, 5}, -1},
      {"at the step both points are as near: the earlier one counts", {4, 5}, -1},
      {"beyond the step the line runs from that earlier point", {6, 5}, 0},
      {"resting exactly on the line", {-2, -2}, -2},
      {"below the line", {-2, -2.5f}, kNone},
      {"left of every point", {-5, 10}, kNone},
      {"right of every point, and on the last one", {8, 10}, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(line->FutureYAboutGround(c.pos), c.expected);
  }
}

TEST(GroundLine, DestroyedPointsAreSkippedAndNoPointsMeansNoGround) {
  World w;
  LinearEquation* line = MakeGround(w);
  // Removes the point at x 8, which leaves x 6 without a right neighbour.
  Destroy(line->node()->GetChild(4));
  test::StepFrames(w, 1);
  EXPECT_EQ(line->FutureYAboutGround({6, 5}), kNone);
  line->PointList.clear();
  EXPECT_EQ(line->FutureYAboutGround({0, 5}), kNone);
}

}  // namespace
}  // namespace tt
