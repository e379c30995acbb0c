/*
 * Pins down the numeric edges of the vector, box and rotation types: how close counts as equal,
 * whether a shared boundary counts as contact, and which angles come back from a quaternion. The
 * first three tests walk tables of named cases, and SCOPED_TRACE puts the case into a failure
 * message; the last one sends angles through Quat and back. No state passes between the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Bounds.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quat.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace tt {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct EqualityCase {
  const char* name;
  Vec3 a, b;
  bool equal;
};

// The tolerance applies to the length of the difference, not to the axes one by one: 5e-6 on three
// axes is about 8.7e-6 long and equal, 7e-6 is about 1.2e-5 long and not, though 7e-6 on a single
// axis would pass.
TEST(VectorEquality, ToleranceOfOneHundredThousandth) {
  const EqualityCase cases[] = {
      {"identical", {1, 2, 3}, {1, 2, 3}, true},
      {"just below the tolerance", {0, 0, 0}, {9e-6f, 0, 0}, true},
      {"just above the tolerance", {0, 0, 0}, {1.1e-5f, 0, 0}, false},
      {"spread over the axes, below", {0, 0, 0}, {5e-6f, 5e-6f, 5e-6f}, true},
      {"spread over the axes, above", {0, 0, 0}, {7e-6f, 7e-6f, 7e-6f}, false},
      {"away from the origin", {100, -3, 0.5f}, {100, -3, 0.500008f}, true},
      {"NaN is never equal", {kNaN, 0, 0}, {kNaN, 0, 0}, false},
      {"NaN against a number", {kNaN, 0, 0}, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    // With NaN == is false, so != must be true.
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
  EXPECT_TRUE(Vec2(0, 0) == Vec2(0, 9e-6f));
  EXPECT_FALSE(Vec2(0, 0) == Vec2(0, 1.1e-5f));
  EXPECT_FALSE(Vec2(kNaN, 0) == Vec2(kNaN, 0));
  EXPECT_FALSE(Vec3(0, 0, 0).ExactlyEquals({9e-6f, 0, 0}));
}

struct IntersectCase {
  const char* name;
  Bounds a, b;
  bool intersects;
};

TEST(BoundsQueries, IntersectsIsInclusiveOnEveryAxis) {
  // The second argument is the full size, so this box spans -1 to 1 on each axis; one centred at x
  // 2 with the same size starts at 1 and touches it.
  const Bounds unit({0, 0, 0}, {2, 2, 2});
  const IntersectCase cases[] = {
      {"overlapping", unit, Bounds({1, 1, 1}, {2, 2, 2}), true},
      {"touching faces", unit, Bounds({2, 0, 0}, {2, 2, 2}), true},
      {"touching at a corner", unit, Bounds({2, 2, 2}, {2, 2, 2}), true},
      {"a hair apart", unit, Bounds({2.0001f, 0, 0}, {2, 2, 2}), false},
      {"apart in z only", unit, Bounds({0, 0, 3}, {2, 2, 2}), false},
      {"flat boxes at the same z", Bounds({0, 0, 1}, {2, 2, 0}), Bounds({1, 1, 1}, {2, 2, 0}),
       true},
      {"flat boxes at different z", Bounds({0, 0, 1}, {2, 2, 0}), Bounds({1, 1, 1.5f}, {2, 2, 0}),
       false},
      {"a flat box inside a deep one", unit, Bounds({0, 0, 0.5f}, {1, 1, 0}), true},
      {"one inside the other", unit, Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.Intersects(c.b), c.intersects);
    EXPECT_EQ(c.b.Intersects(c.a), c.intersects) << "symmetric";
  }
}

struct ContainsCase {
  const char* name;
  Bounds box;
  Vec3 point;
  bool contains;
};

TEST(BoundsQueries, ContainsIsInclusiveAndNegativeExtentsHoldNothing) {
  const Bounds box({1, 1, 0}, {2, 4, 0.2f});  // x 0..2, y -1..3, z -0.1..0.1
  // The fields are set directly to get a box with y from 1 down to -1, a range that no point
  // satisfies.
  Bounds negative;
  negative.center = {0, 0, 0};
  negative.extents = {1, -1, 1};
  const ContainsCase cases[] = {
      {"centre", box, {1, 1, 0}, true},
      {"on a face", box, {2, 1, 0}, true},
      {"on a corner", box, {0, -1, -0.1f}, true},
      {"just outside a face", box, {2.0001f, 1, 0}, false},
      {"outside in z only", box, {1, 1, 0.2f}, false},
      {"zero-size box holds its centre", Bounds({5, 5, 5}, {0, 0, 0}), {5, 5, 5}, true},
      {"negative extent holds not even its centre", negative, {0, 0, 0}, false},
      {"negative extent from min above max",
       Bounds::FromMinMax({1, 1, 1}, {0, 0, 0}),
       {0.5f, 0.5f, 0.5f},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.box.Contains(c.point), c.contains);
  }
}

TEST(QuatEuler, RoundTripsThroughEulerAngles) {
  const Vec3 angles[] = {
      {0, 0, 0},    {0, 0, 90},     {0, 0, 270},  {30, 0, 0},     {0, 45, 0},
      {30, 45, 60}, {10, 200, 300}, {330, 15, 5}, {80, 120, 240}, {280, 350, 1},
  };
  for (Vec3 e : angles) {
    SCOPED_TRACE(testing::Message() << "(" << e.x << ", " << e.y << ", " << e.z << ")");
    Vec3 back = Quat::Euler(e).EulerAngles();
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0);
      EXPECT_LT(a, 360);
    }
    // DeltaAngle compares around the circle, so 359.9999 counts as near 0.
    EXPECT_NEAR(DeltaAngle(back.x, e.x), 0, 1e-3);
    EXPECT_NEAR(DeltaAngle(back.y, e.y), 0, 1e-3);
    EXPECT_NEAR(DeltaAngle(back.z, e.z), 0, 1e-3);
  }
  // Negative angles come back in [0, 360); at gimbal lock the rotation survives.
  EXPECT_EQ(Quat::Euler(-30, 0, -90).EulerAngles(), Vec3(330, 0, 270));
  // At 90 degrees about X the Y and Z turns share an axis, so other angles can describe the same
  // rotation; the quaternions are compared, not the angles.
  EXPECT_TRUE(Quat::Euler(Quat::Euler(90, 30, 20).EulerAngles()) == Quat::Euler(90, 30, 20));
  // Z applies first, then X, then Y.
  EXPECT_EQ(Quat::Euler(90, 90, 0) * Vec3::up(), Vec3(1, 0, 0));
  // Z takes right to up, and the Y turn leaves up in place; with Y first the result would be (0,
  // 0, -1).
  EXPECT_EQ(Quat::Euler(0, 90, 90) * Vec3::right(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace tt
