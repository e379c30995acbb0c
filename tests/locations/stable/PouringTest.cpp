/*
 * Fires the bucket's drag events directly and checks when the station pours, what it makes and
 * when it is ready again. A pour tilts the bucket, empties its milk picture and has the template
 * make a product, which slides out and is then dropped. Until that drop the station holds the
 * product in milk and accepts no other pour.
 */
#include <gtest/gtest.h>

#include "core/ModelDrag.h"
#include "engine/physics/BoxCollider.h"
#include "tests/locations/stable/StableFixture.h"

namespace tt::test {
namespace {

// The station's point is at (4, 0).
TEST(Pouring, AFullBucketPoursOnlyAboveThePointAndCloserThanTwo) {
  // Level with the point counts as above it, but a distance of exactly 2 is too far. The bucket at
  // (5.9, 0.5) is sqrt(1.9² + 0.5²), about 1.96, away and pours; (2, 0) is exactly 2 away and does
  // not.
  struct Case {
    Vec2 at;
    bool full;
    bool pours;
  } cases[] = {
      {{4, 0}, true, true},      {{4, 1.99f}, true, true}, {{5.9f, 0.5f}, true, true},
      {{4, 2}, true, false},     {{2, 0}, true, false},    {{4, -0.01f}, true, false},
      {{4, 0.5f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << (c.full ? " full" : " empty"));
    Stable s;
    s.Frames(1);
    OrderContrl* bucket = s.Bucket({c.at.x, c.at.y, 0}, c.full);
    s.Frames(1);
    bucket->drag()->DragEvent.Invoke();
    s.Seconds(0.7f);
    EXPECT_EQ(s.products, c.pours ? 1 : 0);
    // Expected milk is 0 after a pour, 1 for a full bucket that did not pour and 0 for one that
    // was empty from the start.
    EXPECT_NEAR(Stable::MilkAlpha(bucket), c.pours || c.full ? (c.pours ? 0 : 1) : 0, 1e-4);
    EXPECT_NEAR(Stable::Tilt(bucket), c.pours ? 125 : 0, 1e-2);
  }
}

TEST(Pouring, TheProductSlidesOutAndDropsAfterOnePointSixSecondsAndOnlyThenPoursAgain) {
  Stable s;
  s.Frames(1);
  OrderContrl* first = s.Bucket({4, 0.5f, 0}, true);
  s.Frames(1);
  first->drag()->DragEvent.Invoke();
  s.Frames(1);
  OrderContrl* product = s.station->milk.get();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->node()->parent(), s.station->node());
  EXPECT_FALSE(product->boxCollider()->enabled()) << "not to be taken while it slides";
  EXPECT_TRUE(s.station->tweenAnimation->tween().IsPlaying());
  // The checks at about 1.3 s and 1.7 s lie on either side of the 1.6 s slide.
  s.Seconds(1.3f);
  OrderContrl* second = s.Bucket({4, 0.5f, 0}, true);
  s.Frames(1);
  second->drag()->DragEvent.Invoke();
  EXPECT_EQ(s.products, 1) << "a second pour waits for the product to drop";
  EXPECT_NEAR(Stable::MilkAlpha(second), 1, 1e-4);
  s.Seconds(0.4f);
  EXPECT_EQ(s.station->milk.get(), nullptr);
  EXPECT_TRUE(product->boxCollider()->enabled());
  EXPECT_NEAR(product->position().x, 4 + 3.5f, 1e-3) << "slid 3.5 out of the station";
  EXPECT_FALSE(s.station->tweenAnimation->tween().IsPlaying()) << "paused when the slide ends";
  s.Seconds(2);
  EXPECT_NE(product->node()->parent(), s.station->node());
  EXPECT_NEAR(product->boxCollider()->bounds().min().y, Town::kGroundY, 0.05f);
  // The same bucket at the same place pours now, as its refused attempt cost it no milk.
  second->drag()->DragEvent.Invoke();
  s.Frames(1);
  EXPECT_EQ(s.products, 2);
}

TEST(Pouring, LettingGoOrMovingAwayStandsTheBucketUpright) {
  Stable s;
  s.Frames(1);
  OrderContrl* bucket = s.Bucket({4, 0.5f, 0}, true);
  // Tilted by hand, so standing upright again has to come from the event and not from a bucket
  // that never leaned.
  bucket->node()->GetChild(0)->SetEulerAngles({0, 0, 60});
  s.Frames(1);
  bucket->drag()->OverEvent.Invoke();
  s.Seconds(0.4f);
  EXPECT_NEAR(Stable::Tilt(bucket), 0, 1e-2);
  bucket->node()->GetChild(0)->SetEulerAngles({0, 0, 60});
  // Six to the left of the station's point, well outside the pouring distance of 2.
  bucket->SetPosition({-2, 0.5f, 0});
  bucket->drag()->DragEvent.Invoke();
  s.Seconds(0.4f);
  EXPECT_NEAR(Stable::Tilt(bucket), 0, 1e-2);
}

TEST(Pouring, ATemplateThatMakesNoPlaceableThingKeepsTheMilk) {
  Stable s;
  // The milk may go only once there is a product to show for it; a null from the template leaves
  // the bucket full and logs an error.
  s.station->Template = [](Vec3, Quat, Node*) -> Node* { return nullptr; };
  s.Frames(1);
  OrderContrl* bucket = s.Bucket({4, 0.5f, 0}, true);
  s.Frames(1);
  bucket->drag()->DragEvent.Invoke();
  s.Seconds(1);
  EXPECT_NEAR(Stable::MilkAlpha(bucket), 1, 1e-4);
  EXPECT_TRUE(s.log.Contains("template", LogLevel::Error));
}

}  // namespace
}  // namespace tt::test
