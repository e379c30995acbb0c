/*
 * Lets the assembled town run for measured stretches of time and checks what drifts, blinks or
 * disappears on its own. Every test builds its own TownScene, looks nodes up by path and compares
 * what it reads before and after Seconds.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/scenes/TownScene.h"

// The ambient pieces as the town's content places them.

namespace tt::test {
namespace {

// Records the pattern as sprite names in child order, so two moments can be compared whole. Each
// child needs a SpriteRenderer with a sprite.
std::vector<std::string> Lights(Node* lights) {
  std::vector<std::string> names;
  for (auto& bulb : lights->children()) names.push_back(bulb->GetComponent<SpriteRenderer>()->sprite->name);
  return names;
}

TEST(AmbientTown, TheStreetsCloudsDriftAndItsMarqueeChases) {
  TownScene t;
  Node* cloud = t.Find("Run/clouds/cloud0");
  Node* lights = t.Find("Run/marquee/lights");
  ASSERT_NE(cloud, nullptr);
  ASSERT_NE(lights, nullptr);
  const float x = cloud->localPosition().x;
  const auto before = Lights(lights);
  t.Seconds(0.45f);
  EXPECT_NE(Lights(lights), before);
  t.Seconds(0.8f);
  EXPECT_EQ(Lights(lights), before) << "three pictures: the pattern is back after three steps";
  // The waits add up to 0.45 + 0.8 + 8.75 = 10 s, so a shift of -3 means 0.3 units a second to the
  // left.
  t.Seconds(8.75f);
  EXPECT_NEAR(cloud->localPosition().x, x - 3, 0.05f);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(AmbientTown, CloudsFloatOverEveryOutdoorPlace) {
  TownScene t;
  for (const char* place : {"Run", "Farmland", "Windmill"})
    EXPECT_NE(t.Find(std::string(place) + "/clouds/cloud0"), nullptr) << place;
}

TEST(AmbientTown, TheHomesHintAtTheHiddenSwitchGoesAwayByItself) {
  TownScene t;
  t.Tap({-7.5f, -1.6f, 0});  // into the home
  t.Seconds(2);
  // Held as a Ref because the node goes away during the test: the Ref then reads false, where a
  // plain pointer would dangle.
  Ref<Node> tip = t.Find("Home/rooms/hidden_room/tip");
  ASSERT_TRUE(tip);
  // Brackets one minute: the tip is still there 59 s after the tap and gone by 61 s.
  t.Seconds(57);
  EXPECT_TRUE(tip);
  t.Seconds(2);
  EXPECT_FALSE(tip);
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
