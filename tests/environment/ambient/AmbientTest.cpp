/*
 * Steps a world at 60 frames a second and checks the small scene behaviours that animate, sort or
 * remove nodes. The fixture owns the world and a log capture, adds components inside a build
 * scope, and turns seconds into whole frames. Most tests place a node, attach one behaviour, set
 * its fields before the first frame, then step and read the node back. Timings are therefore exact
 * frame counts, and a check just before and just after a moment pins it down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "environment/ambient/Bees.h"
#include "environment/ambient/ClickEffect.h"
#include "environment/ambient/Clound.h"
#include "environment/ambient/Destroy.h"
#include "environment/ambient/Floating.h"
#include "environment/ambient/Marquees.h"
#include "environment/ambient/Rotation.h"
#include "environment/ambient/TipsAnimation.h"
#include "environment/ambient/Tools.h"
#include "environment/ambient/Translate.h"
#include "environment/ambient/scale.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/Recorder.h"

namespace tt::test {
namespace {

struct Ambient : ::testing::Test {
  World w;
  LogCapture log;
  Ambient() { Log::SetConsole(false); }
  void Frames(int n) { StepFrames(w, n); }
  // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
  // does not lose one: 0.9 seconds is 54 frames.
  void Seconds(float s) { StepFrames(w, static_cast<int>(s * 60 + 0.5f)); }

  template <class T>
  T* On(Node* n) {
    // The scope closes on return, so fields that a test sets on the result are set after it has
    // closed.
    World::BuildScope scope(w);
    return n->AddComponent<T>();
  }
};

TEST_F(Ambient, CloudDriftsLeftByTimeAndComesBackFromTheRight) {
  Node* sky = w.CreateNode("sky");
  // The parent is off the origin so that mixing up world and local positions would show in the
  // result.
  sky->SetPosition({5, 0, 0});
  Node* cloud = w.CreateNode("cloud", sky);
  cloud->SetLocalPosition({0, 2, 0});
  On<Clound>(cloud);
  Seconds(2);
  // Two seconds at 0.3 units a second.
  EXPECT_NEAR(cloud->localPosition().x, -0.6f, 1e-3f);
  EXPECT_NEAR(cloud->localPosition().y, 2, 1e-5f);

  // Just past the left limit. The next frame puts the cloud at x 23 and also gives it a new
  // height, 3.8 in place of 2.
  cloud->SetLocalPosition({-23.01f, 2, 0});
  Frames(1);
  EXPECT_NEAR(cloud->localPosition().x, 23, 1e-5f);
  EXPECT_NEAR(cloud->localPosition().y, 3.8f, 1e-5f);
}

TEST_F(Ambient, FloatingUnderAnOffsetParentBobsAroundItsRestWithoutAJump) {
  Node* parent = w.CreateNode("shelf");
  parent->SetPosition({7, -3, 0});
  Node* sign = w.CreateNode("sign", parent);
  sign->SetLocalPosition({1, 2, 0.5f});
  auto* f = On<Floating>(sign);
  f->radius = 0.4f;
  Frames(1);
  EXPECT_NEAR(sign->localPosition().y, 2, 0.02f) << "the first step must leave it near its rest";
  EXPECT_NEAR(sign->localPosition().x, 1, 1e-5f);
  // The extremes start out of range so that the first sample replaces both.
  float lo = 99, hi = -99, lastY = sign->localPosition().y, biggestStep = 0;
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    float y = sign->localPosition().y;
    lo = std::min(lo, y), hi = std::max(hi, y);
    biggestStep = std::max(biggestStep, std::fabs(y - lastY));
    lastY = y;
  }
  // The rest height of 2 less and plus the radius of 0.4. The 300 frames must cover both ends of
  // the swing.
  EXPECT_NEAR(lo, 1.6f, 0.01f);
  EXPECT_NEAR(hi, 2.4f, 0.01f);
  // The range alone would not reveal a sudden jump between two frames, so the largest step is
  // limited too.
  EXPECT_LT(biggestStep, 0.02f);
  EXPECT_NEAR(sign->localPosition().z, 0.5f, 1e-5f);
}

TEST_F(Ambient, FloatingWithADelayKeepsStillUntilItRunsOut) {
  Node* sign = w.CreateNode("sign");
  sign->SetLocalPosition({0, 1, 0});
  auto* f = On<Floating>(sign);
  f->delay = 1;
  f->radian = 0;  // a full swing the moment it moves
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(sign->localPosition().y, 1);
  // Brings the total to 66 frames, six past the delay of one second.
  Seconds(0.2f);
  EXPECT_GT(sign->localPosition().y, 1.3f);
}

TEST_F(Ambient, ScaleRestsForTwoSecondsThenBreathesBetween085And1) {
  Node* n = w.CreateNode("tip");
  On<scale>(n);
  // 117 frames, three short of the two seconds of rest.
  Seconds(1.95f);
  EXPECT_FLOAT_EQ(n->localScale().x, 1);
  float lo = 2, hi = 0;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    lo = std::min(lo, n->localScale().x), hi = std::max(hi, n->localScale().x);
  }
  EXPECT_NEAR(lo, 0.85f, 0.015f);
  EXPECT_NEAR(hi, 1.0f, 0.015f);
}

TEST_F(Ambient, RotationAndTranslateStepPerFrameAlongTheirOwnAxes) {
  Node* wheel = w.CreateNode("wheel");
  On<Rotation>(wheel)->Speed = 3;
  Node* bird = w.CreateNode("bird");
  bird->SetEulerAngles({0, 0, 90});
  On<Translate>(bird)->Direction = {0.1f, 0, 0};
  Frames(10);
  // Ten steps of 3 degrees turn the wheel by -30, which reads back as 330.
  EXPECT_NEAR(wheel->localEulerAngles().z, 330, 1e-3f);
  EXPECT_NEAR(bird->position().x, 0, 1e-4f);
  // The bird is turned by 90 degrees, so its own x axis points along the world's y: ten steps of
  // 0.1 raise it by 1 and leave x alone.
  EXPECT_NEAR(bird->position().y, 1, 1e-4f);
}

struct Lights {
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::vector<SpriteRenderer*> renderers;
  // Names the sprite each bulb shows, in the order the bulbs were made, with "-" for a bulb that
  // has none.
  std::vector<std::string> Pattern() const {
    std::vector<std::string> p;
    for (auto* r : renderers) p.push_back(r->sprite ? r->sprite->name : "-");
    return p;
  }
};

// Builds the bulbs as children before the marquee component is added, all in one scope, so the
// component has both its bulbs and its sprites when the scope closes.
Lights MakeMarquee(World& w, Node* n, int lights, int sprites) {
  Lights l;
  World::BuildScope scope(w);
  for (int i = 0; i < sprites; ++i) l.sprites.push_back(BlankSprite(0.1f, 0.1f, "s" + std::to_string(i)));
  for (int i = 0; i < lights; ++i)
    l.renderers.push_back(w.CreateNode("bulb", n)->AddComponent<SpriteRenderer>());
  n->AddComponent<Marquees>()->sprites = l.sprites;
  return l;
}

TEST_F(Ambient, MarqueeChasesOneStepASecondAndRepeatsEveryThirdStep) {
  Node* sign = w.CreateNode("marquee");
  Lights l = MakeMarquee(w, sign, 3, 3);
  Frames(1);
  EXPECT_EQ(l.Pattern(), (std::vector<std::string>{"-", "-", "-"}));
  Seconds(1);
  const auto first = l.Pattern();
  // After the first step bulb i shows sprite (i + 1) % 3, and another step moves every bulb on by
  // one.
  EXPECT_EQ(first, (std::vector<std::string>{"s1", "s2", "s0"}));
  Seconds(1);
  EXPECT_EQ(l.Pattern(), (std::vector<std::string>{"s2", "s0", "s1"}));
  // This makes four steps in all. With three sprites the fourth looks like the first.
  Seconds(2);
  EXPECT_EQ(l.Pattern(), first);
}

TEST_F(Ambient, MarqueeWithFewerSpritesThanLightsSaysSoOnceAndLeavesThem) {
  Node* sign = w.CreateNode("marquee");
  Lights l = MakeMarquee(w, sign, 4, 2);
  // Long enough for three steps, so an error logged at every step would be counted three times.
  Seconds(3);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("marquee"));
  EXPECT_EQ(l.Pattern(), (std::vector<std::string>{"-", "-", "-", "-"}));
}

TEST_F(Ambient, ClickEffectIgnoresTapsDuringItsPopAndEndsAtTheOldScale) {
  Node* host = w.CreateNode("fx");
  auto* fx = On<ClickEffect>(host);
  Node* toy = w.CreateNode("toy");
  toy->SetLocalScale({0.5f, 0.7f, 1});
  fx->Scale(toy);
  Seconds(0.1f);
  fx->Scale(toy);  // mid-swell: must not restart from the swollen size
  Seconds(0.15f);
  EXPECT_GT(toy->localScale().x, 0.5f);
  // 0.55 seconds after the first tap the pop is over, and the scale must be back to the starting
  // value exactly, with no drift.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(toy->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(toy->localScale().y, 0.7f);
  fx->Scale(toy);  // a fresh pop after the last one
  Seconds(0.2f);
  // The swell is relative to the toy's own size: 0.5 times 1.2 is 0.6.
  EXPECT_NEAR(toy->localScale().x, 0.6f, 0.01f);
}

TEST_F(Ambient, DestroyRemovesItsNodeWhenItsTimeRunsOut) {
  struct Case {
    float tiem;
    int framesAlive;
  };
  // 0.49 seconds is 29.4 frames, so the node outlives frame 29 and goes on frame 30. A time of
  // zero ends on the first frame.
  for (Case c : {Case{0, 0}, Case{0.49f, 29}}) {
    Node* puff = w.CreateNode("puff");
    On<ambient::Destroy>(puff)->tiem = c.tiem;
    // A reference that turns false once the node is gone, where a plain pointer would be left
    // dangling.
    Ref<Node> ref = puff;
    Frames(c.framesAlive);
    EXPECT_TRUE(ref) << c.tiem;
    Frames(1);
    EXPECT_FALSE(ref) << c.tiem;
  }
}

TEST_F(Ambient, TipShowsAfterItsRandomDelayThenFadesAfterThreeSeconds) {
  // A fixed seed makes the random delay the same on every run.
  Random::Seed(3);
  Node* tip = w.CreateNode("tip");
  auto* sr = On<SpriteRenderer>(tip);
  // Starts transparent, so a later alpha of 1 can be put down to the tip showing itself.
  sr->color = Color::clear();
  auto* tips = On<TipsAnimation>(tip);
  Frames(1);
  // Read after the first frame and used to time the rest of the test, so the checks hold for
  // whatever delay was drawn.
  const float delay = tips->dealyTime;
  EXPECT_GE(delay, 0.1f);
  EXPECT_LE(delay, 3.0f);
  Seconds(delay + 0.1f);
  EXPECT_FLOAT_EQ(sr->color.a, 1);
  // Reaches 3.7 seconds past the delay: three of showing, and the rest for the fade to finish.
  Seconds(3.6f);
  EXPECT_FLOAT_EQ(sr->color.a, 0);
  EXPECT_GT(tip->localScale().x, 1.0f);
  EXPECT_LE(tip->localScale().x, 1.05f + 1e-4f);
}

TEST_F(Ambient, ToolsSortsItsFirstChildrenAndTakesItselfAway) {
  Node* n = w.CreateNode("sign");
  Node* a = w.CreateNode("a", n);
  // A child of the first child, not a sibling, so the order has to rise down the chain.
  Node* b = w.CreateNode("b", a);
  SpriteRenderer *ra, *rb;
  {
    World::BuildScope scope(w);
    ra = a->AddComponent<SpriteRenderer>();
    rb = b->AddComponent<SpriteRenderer>();
    n->AddComponent<Tools>();
  }
  // No frame has run yet, so the sorting is already done when the build scope closes.
  EXPECT_EQ(ra->sortingOrder, 1);
  EXPECT_EQ(rb->sortingOrder, 2);
  Frames(2);
  EXPECT_EQ(n->GetComponent<Tools>(), nullptr);
  EXPECT_TRUE(log.Contains("成功！"));
}

struct Hive : BeeClock {};

TEST_F(Ambient, ABeeWearsItsClocksLookAndTappedSparklesAndLeavesTheCount) {
  // No call here passes this node to the bee, yet the bee has to move it and start its particles.
  Node* eat = w.CreateNode("eat");
  auto* sparkle = On<ParticleSystem>(eat);
  Node* clockNode = w.CreateNode("clock");
  auto* clock = On<Hive>(clockNode);
  clock->count = 2;
  Node* bee = w.CreateNode("bee");
  w.CreateNode("look0", bee);
  w.CreateNode("look1", bee);
  bee->SetPosition({3, 2, 0});
  auto* b = On<Bees>(bee);
  // Picks the child to show: index 1 leaves the second look active and switches the first off.
  b->index = 1;
  b->SetClock(clock);
  Frames(1);
  EXPECT_FALSE(bee->GetChild(0)->activeSelf());
  EXPECT_TRUE(bee->GetChild(1)->activeSelf());

  Ref<Node> ref = bee;
  b->OnClick();
  b->OnClick();  // a second tap in the same frame must not count twice
  // One tap takes the count from 2 to 1. Counting both would leave 0.
  EXPECT_EQ(clock->count, 1);
  EXPECT_TRUE(sparkle->isPlaying());
  // The sparkle is moved to where the bee was tapped, on a node of its own that stays when the bee
  // goes.
  EXPECT_NEAR(eat->position().x, 3, 1e-5f);
  Frames(1);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace tt::test
