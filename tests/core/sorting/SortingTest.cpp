/*
 * Checks how OrderContrl turns a height into a draw depth, how it decides that two placed things
 * overlap, and how it measures a thing when parts of it are absent. Each test starts from its own
 * Town, so nodes placed by one do not reach another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

TEST(Sorting, DepthFallsByATenthPerUnitAwayFromTheScreenTopAndIsCachedOnce) {
  Town t;  // the screen top is at y 5.4
  // Depth is 1 - |y - 5.4| / 10. At y 0.4 the distance is 5, giving 0.5; at y 7.4, above the top,
  // it is 2, giving 0.8 and not 1.2.
  struct Case {
    float y, depth;
  } cases[] = {{5.4f, 1}, {-4.6f, 0}, {-14.6f, -1}, {7.4f, 0.8f}, {0.4f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_NEAR(OrderContrl::SortingOrder({123, c.y}), c.depth, 1e-5);
  }
  t.camera->node()->SetPosition({3, 2, -10});  // panning later changes nothing
  EXPECT_FLOAT_EQ(OrderContrl::ScreenMaxY(), 5.4f);
}

TEST(Sorting, IntersectsInThePicturePlane) {
  Town t;
  Node* a = t.w.CreateNode("a");
  Node* b = t.w.CreateNode("b");
  b->SetPosition({0, 0, 3});
  Bounds unit({0, 0, 0}, {2, 2, 0});
  // z is ignored. In the "around" case A's corners, at 4 either way, all miss the 1 wide B, so
  // corners alone would answer false.
  struct Case {
    const char* what;
    Bounds A, B;
    const Node *na, *nb;
    bool expected;
  } cases[] = {
      {"a corner inside, other depth", Bounds({1.5f, 1.5f, 0}, {2, 2, 0}),
       Bounds({0, 0, 3}, {2, 2, 0}), a, b, true},
      {"edges touching", Bounds({2, 0, 3}, {2, 2, 0}), Bounds({0, 0, 3}, {2, 2, 0}), a, b, true},
      {"apart", Bounds({5, 0, 0}, {2, 2, 0}), unit, a, b, false},
      {"A around B: only the node point is inside", Bounds({0, 0, 0}, {8, 8, 0}),
       Bounds({0, 0, 3}, {1, 1, 0}), a, b, true},
      {"missing node", unit, unit, nullptr, b, false},
      {"missing other node", unit, unit, a, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OrderContrl::Intersects(c.A, c.B, c.na, c.nb), c.expected);
  }
}

TEST(Sorting, PlaceableBoundsAndWidthFallBackInOrder) {
  Town t;
  OrderContrl* seed = t.Thing({"seed", ObjType::seed, {0, 0}, {1, 1}, nullptr, false, true});
  seed->mainRenderer()->sprite = test::BlankSprite(0.5f, 0.3f);
  EXPECT_NEAR(seed->bounds().size().x, 0.5f, 1e-4);  // a seed is measured by its sprite
  OrderContrl* plain = t.Thing({"plain", ObjType::other, {0, 0}, {1, 1}, nullptr, false, true});
  EXPECT_EQ(plain->bounds(), plain->Collider2d->bounds());
  Node* bare;
  {
    World::BuildScope scope(t.w);
    bare = t.w.CreateNode("bare", t.home);
    bare->AddComponent<OrderContrl>()->_type = ObjType::other;
  }
  // With neither sprite nor collider the width is NaN, not 0, and it spreads through any sum a
  // caller makes with it.
  auto* nothing = bare->GetComponent<OrderContrl>();
  EXPECT_EQ(nothing->bounds(), Bounds{});
  EXPECT_TRUE(t.log.Contains("获取不到该物品的bounds", LogLevel::Error));
  EXPECT_TRUE(std::isnan(nothing->With()));
}

}  // namespace
}  // namespace tt
