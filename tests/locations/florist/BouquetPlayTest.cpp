#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/florist/CompoundContrl.h"
#include "tests/scenes/TownScene.h"

// A child's gestures in the real town: the florist entered from the street's door and one
// flower carried onto another.

namespace tt::test {
namespace {

// Let go at the other flower's own height, the tied bouquet stands on the floor there,
// not sunk into it by the longer stems of its picture.
TEST(BouquetPlay, ANewBouquetStandsOnTheFloorWhereTheFlowersMet) {
  TownScene t;
  t.Tap({-1.5f, -2.9f, 0});  // the street's florist door
  t.Seconds(6);
  ASSERT_TRUE(t.Find("Florist")->activeSelf());
  Node* tulip = t.Find("Florist/shop/flower0");
  Node* daisy = t.Find("Florist/shop/flower1");
  ASSERT_TRUE(tulip && daisy);
  const float floor = t.Find("Florist/Ground/left_end")->position().y;
  t.Carry(tulip->position(), daisy->position() + Vec3{0.1f, 0, 0});
  t.Seconds(2);
  ASSERT_EQ(tulip->GetComponent<CompoundContrl>()->_CompoundType, CompoundType::bouquet_1);
  EXPECT_NEAR(tulip->GetComponent<SpriteRenderer>()->bounds().min().y, floor, 0.01f);
  EXPECT_NEAR(tulip->GetComponent<BoxCollider>()->bounds().min().y, floor, 0.01f);
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
