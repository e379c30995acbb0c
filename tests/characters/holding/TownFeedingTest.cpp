#include <gtest/gtest.h>

#include "engine/render/DrawCollector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "tests/scenes/TownScene.h"

// Feeding in the real town: a child takes the cat out of the tray in the windmill and
// carries the apple lying there to its mouth; the town's sparkle shows at the cat's head.

namespace tt::test {
namespace {

// The sparkle's particles drawn this frame by the main camera within `reach` of `at`.
int SparklesDrawnNear(const TownScene& t, const Texture* sparkle, Vec3 at, float reach) {
  DrawFrame frame;
  CollectDraws(t.w, frame);
  const Camera* view = Camera::main();
  int near = 0;
  for (const DrawItem& d : frame.items) {
    if (d.texture != sparkle || !(view->cullingMask & (1u << d.nodeLayer))) continue;
    Vec2 px = t.ScreenPoint(d.position);
    bool onScreen = px.x >= 0 && px.x < 1920 && px.y >= 0 && px.y < 1080;
    if (onScreen && d.color.a > 0 && Vec2::Distance(d.position.xy(), at.xy()) < reach) ++near;
  }
  return near;
}

TEST(TownFeeding, AnAppleFedToTheCatSparklesAtItsHead) {
  TownScene t;
  t.Tap({7.5f, -1.6f, 0});  // the street's windmill door
  t.Seconds(6);             // the loading panel hides after 5 s
  t.Tap(t.Find("Windmill/Main Camera/Canvas/OpenBtn")->position());
  t.Seconds(1.2f);
  Node* cat = t.Find("Windmill/Main Camera/Canvas/Scroll View/Grid/mao");
  Node* apple = t.Find("Windmill/things/apple");
  ASSERT_TRUE(cat && apple);

  t.TakeOutOfTray(cat, apple->position() + Vec3{-2.5f, 0.5f, 0});  // left of the apple
  ASSERT_EQ(cat->root(), t.Find("Windmill"));

  Node* sparkle = t.w.Find("eat");
  auto* system = sparkle ? sparkle->GetComponent<ParticleSystem>() : nullptr;
  ASSERT_TRUE(system && system->sprite) << "the town's sparkle has its particles";
  const Texture* star = system->sprite->texture.get();
  Node* head = cat->Find("tou");
  EXPECT_EQ(SparklesDrawnNear(t, star, head->position(), 1.5f), 0) << "nothing sparkles yet";

  t.Carry(apple->position(), cat->Find("box/zui")->position());
  EXPECT_EQ(t.w.Find("Windmill/things/apple"), nullptr) << "eaten";
  t.Frames(6);
  EXPECT_GT(SparklesDrawnNear(t, star, head->position(), 1.5f), 5);
  t.Seconds(1.5f);
  EXPECT_EQ(SparklesDrawnNear(t, star, head->position(), 1.5f), 0) << "a sparkle, not a fountain";
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
