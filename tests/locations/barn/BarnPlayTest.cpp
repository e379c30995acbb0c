#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/barn/BartonOtherEvents.h"
#include "locations/barn/Incubator.h"
#include "locations/barn/Sheep.h"
#include "locations/barn/egg.h"
#include "locations/barn/tuimaoji.h"
#include "tests/scenes/TownScene.h"

// A child's gestures in the real town: the barn entered from the street's door, the hen
// tapped in its house, the egg carried into the incubator, the sheep shorn, the key
// carried to the cage's lock and the bucket held under the tap.

namespace tt::test {
namespace {

struct Barn : TownScene {
  Barn() {
    Incubator::Count = 0;
    Tap({4.5f, -1.6f, 0});  // the street's barn door
    Seconds(6);
  }
  ~Barn() { Incubator::Count = 0; }
  std::string ErrorLines() const {
    std::string out;
    for (const auto& l : log.lines())
      if (l.level >= LogLevel::Error) out += l.text + "\n";
    return out;
  }
  Node* Laid() {
    for (const char* name : {"Egg", "GoldEgg"})
      if (Node* n = w.Find(name)) return n;
    return nullptr;
  }
  /// Takes the clipper wherever it was put down, rubs it to and fro over the sheep for
  /// `frames` frames and lets it go at `release` from the sheep.
  void Rub(Node* sheep, int frames, Vec3 release) {
    Node* clipper = w.FindObjectsOfType<tuimaoji>().at(0)->node();
    Input& input = w.Get<Input>();
    input.PressMouse(ScreenPoint(clipper->position()));
    Frames(2);
    const Vec3 over = sheep->position() + Vec3{0, -0.1f, 0};
    for (int f = 0; f < frames; ++f) {
      input.MoveMouse(
          ScreenPoint(over + Vec3{0.3f * ((f / 10) % 2 ? 1 : -1) + 0.01f * (f % 10), 0, 0}));
      Frames(1);
    }
    input.ReleaseMouse(ScreenPoint(over + release));
  }
  /// Rubs the clipper to and fro over the sheep for three seconds and puts it down beside.
  void Shear(Sheep& sheep) {
    Rub(sheep.node(), 180, {2.5f, 1, 0});
    Seconds(2);
  }
  /// Taps the hen in her house until she lays a plain egg. One egg in eight is golden; a
  /// golden one is smashed, taken away and the hen tapped again.
  Node* LayPlainEgg() {
    Node* hen = Find("Barton/henhouse/nest/muji");
    Node* laid = nullptr;
    for (int tries = 0; tries < 8 && !(laid && laid->name() == "Egg"); ++tries) {
      Tap(hen->GetComponent<BoxCollider>()->bounds().center);
      Seconds(1.5f);
      laid = Laid();
      if (!laid) return nullptr;
      if (laid->name() == "GoldEgg") {
        Tap(laid->position());
        Frames(2);
        EXPECT_EQ(laid->GetComponent<egg>(), nullptr) << "the golden egg became a surprise";
        Carry(laid->position(), {-8.5f, 1, 0});
        Seconds(1);
      }
    }
    return laid && laid->name() == "Egg" ? laid : nullptr;
  }
};

TEST(BarnPlay, TheHenLaysAndTheIncubatorHatchesTheEggIntoAChick) {
  Barn t;
  Node* incubator = t.Find("Barton/incubator");
  ASSERT_NE(incubator, nullptr);
  Random::Seed(5);
  Node* laid = t.LayPlainEgg();
  ASSERT_NE(laid, nullptr);
  EXPECT_EQ(laid->parent(), t.Find("Barton")) << "it lies where it was laid until taken";
  const Vec3 button = incubator->position() + Vec3{0, 2.74f, 0};
  t.Tap(button);
  EXPECT_FALSE(incubator->Find("door")->activeSelf()) << "open";
  Node* slot = incubator->Find("slot1");
  t.Carry(laid->position(), slot->position() + Vec3{0, 0.4f, 0});
  t.Seconds(1);
  ASSERT_EQ(laid->parent(), slot);
  t.Tap(button);
  EXPECT_TRUE(incubator->Find("door")->activeSelf()) << "closed";
  EXPECT_EQ(laid->name(), "xiaoji");
  EXPECT_TRUE(laid->GetChild(1)->activeSelf());
  EXPECT_FALSE(laid->GetChild(0)->activeSelf());
  EXPECT_EQ(Incubator::Count, 1);
  EXPECT_EQ(t.Errors(), 0) << t.ErrorLines();
}

// An egg just laid lies inside its hen's box at the hen's depth: a finger on it takes the
// egg alone, so neither does the hen come along nor does a tap on the egg lay another.
TEST(BarnPlay, AFingerOnTheEggJustLaidTakesTheEggAlone) {
  Barn t;
  Node* hen = t.Find("Barton/henhouse/nest/muji");
  Node* straw = t.Find("Barton/henhouse/straw");
  ASSERT_TRUE(hen && straw);
  Random::Seed(5);
  t.Tap(hen->GetComponent<BoxCollider>()->bounds().center);
  t.Seconds(1.5f);
  Node* laid = t.Laid();
  ASSERT_NE(laid, nullptr);
  const Bounds henBox = hen->GetComponent<BoxCollider>()->bounds();
  ASSERT_TRUE(henBox.Contains(laid->position())) << "the egg lies over the hen";
  auto eggsLaid = [&] {
    int n = 0;
    for (auto* o : t.w.FindObjectsOfType<OrderContrl>())
      n += o->node()->name() == "Egg" || o->node()->name() == "GoldEgg";
    return n;
  };
  const Vec3 henAt = hen->position();
  t.Tap(laid->position());
  t.Seconds(1.5f);
  EXPECT_EQ(eggsLaid(), 1) << "a tap on the egg lays no other";
  EXPECT_EQ(hen->position(), henAt);
  t.Carry(laid->position(), straw->position() + Vec3{0, 0.4f, 0});
  t.Seconds(1);
  EXPECT_EQ(hen->position(), henAt) << "the hen stays in its house";
  EXPECT_EQ(laid->parent(), straw) << "the egg went with the finger";
  EXPECT_EQ(t.Errors(), 0) << t.ErrorLines();
}

TEST(BarnPlay, TheEggIsSeenWhereTheHenLaysIt) {
  Barn t;
  NullRenderBackend screen;
  t.w.Get<RenderService>().SetBackend(&screen);
  Node* hen = t.Find("Barton/henhouse/nest/muji");
  ASSERT_NE(hen, nullptr);
  t.Tap(hen->GetComponent<BoxCollider>()->bounds().center);
  t.Seconds(1);
  Node* laid = t.Laid();
  ASSERT_NE(laid, nullptr);
  // A golden egg is its own picture; a plain one shows its shell.
  Node* picture = laid->name() == "GoldEgg" ? laid : laid->GetChild(0);
  const Texture* shell = picture->GetComponent<SpriteRenderer>()->sprite->texture.get();
  // The last picture drawn over the egg's middle is what the child sees there.
  const Vec2 middle = t.ScreenPoint(laid->position());
  const Texture* seen = nullptr;
  for (const auto& drawn : screen.lastFrame())
    if (drawn.draw.dest.Contains({middle.x, 1080 - middle.y})) seen = drawn.draw.texture;
  EXPECT_EQ(seen, shell) << "the egg is hidden behind the barn";
  t.w.Get<RenderService>().SetBackend(nullptr);
}

TEST(BarnPlay, AnEggThatBreaksOnTheFloorMakesItsHenCry) {
  Barn t;
  Random::Seed(5);
  Node* laid = t.LayPlainEgg();
  ASSERT_NE(laid, nullptr);
  auto* hen = t.Find("Barton/henhouse/nest/muji")->GetComponent<Armature>();
  t.Carry(laid->position(), {1.9f, 0, 0});  // between the sheep, high over the floor
  t.Seconds(1.5f);
  auto* picture = laid->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(picture->sprite);
  EXPECT_EQ(picture->sprite->name, "playground/egg_broken") << "it broke on the floor";
  EXPECT_EQ(hen->animation.lastAnimationName(), "hd_ku");
  t.Seconds(2);
  EXPECT_EQ(hen->animation.lastAnimationName(), "hd") << "and then looks about again";
  EXPECT_EQ(t.Errors(), 0) << t.ErrorLines();
}

TEST(BarnPlay, TheClipperShearsASheepBaldTuftByTuft) {
  Barn t;
  auto* sheep = t.Find("Barton/sheep1")->GetComponent<Sheep>();
  ASSERT_NE(sheep, nullptr);
  t.Shear(*sheep);
  EXPECT_EQ(sheep->Count, 0);
  EXPECT_TRUE(sheep->IsBald);
  std::vector<Node*> tufts;
  for (auto* order : t.w.FindObjectsOfType<OrderContrl>())
    if (order->node()->name().rfind("wool", 0) == 0) tufts.push_back(order->node());
  ASSERT_EQ(tufts.size(), 3u);
  EXPECT_EQ(t.Errors(), 0) << t.ErrorLines();
}

// A tuft falls where the clipper cuts it and the clipper, let go, falls beside it: the two
// lie at one depth, the tuft over the clipper, and a finger on the tuft takes it alone.
TEST(BarnPlay, AFingerOnATuftLyingOverTheClipperTakesTheTuftAlone) {
  Barn t;
  Node* clipper = t.Find("Barton/tuimaoji");
  auto* sheep = t.Find("Barton/sheep1")->GetComponent<Sheep>();
  ASSERT_TRUE(clipper && sheep);
  t.Rub(sheep->node(), 5, {0.2f, 0, 0});  // one tuft
  t.Seconds(2);
  Node* tuft = nullptr;
  for (auto* order : t.w.FindObjectsOfType<OrderContrl>())
    if (order->node()->name().rfind("wool", 0) == 0) tuft = order->node();
  ASSERT_NE(tuft, nullptr);
  const Vec3 at = tuft->GetComponent<BoxCollider>()->bounds().center;
  ASSERT_TRUE(clipper->GetComponent<BoxCollider>()->bounds().Contains(at))
      << "the tuft lies over the clipper";
  const Vec3 clipperAt = clipper->position();
  t.Carry(at, at + Vec3{-3, 1, 0});
  t.Seconds(2);
  EXPECT_EQ(clipper->position(), clipperAt) << "the clipper stays where it lay";
  EXPECT_LT(tuft->position().x, at.x - 2) << "the tuft went with the finger";
  EXPECT_EQ(t.Errors(), 0) << t.ErrorLines();
}

TEST(BarnPlay, AShornSheepHasItsWoolBackWhenTheChildComesBack) {
  Barn t;
  auto* sheep = t.Find("Barton/sheep2")->GetComponent<Sheep>();
  ASSERT_NE(sheep, nullptr);
  t.Shear(*sheep);
  ASSERT_TRUE(sheep->IsBald);
  t.Tap(t.Find("Barton/Back")->position());
  t.Seconds(6);
  ASSERT_TRUE(t.Find("Run")->activeSelf());
  t.Tap({4.5f, -1.6f, 0});  // the barn door again
  t.Seconds(6);
  EXPECT_FALSE(sheep->IsBald);
  EXPECT_EQ(sheep->Count, 3);
  EXPECT_EQ(sheep->UAC->animation.lastAnimationName(), "hd") << "woolly";
  t.Shear(*sheep);
  EXPECT_TRUE(sheep->IsBald) << "shorn once more";
  EXPECT_EQ(t.Errors(), 0) << t.ErrorLines();
}

TEST(BarnPlay, TheKeyOpensTheCageOnceAndTheBucketFillsOnlyUnderTheRunningTap) {
  Barn t;
  auto* toys = t.Find("Barton/toys")->GetComponent<BartonOtherEvents>();
  ASSERT_NE(toys, nullptr);
  Node* dinosaur = t.Find("Barton/toys/cage/dinosaur");
  t.Carry(toys->Key->position(), toys->LockPoint->position() + Vec3{0, 0.2f, 0});
  t.Seconds(1.5f);
  EXPECT_TRUE(toys->Unlock);
  EXPECT_FALSE(toys->Key) << "the key is used up";
  EXPECT_TRUE(dinosaur->activeSelf());
  EXPECT_FALSE(t.Find("Barton/toys/cage/bars")->activeSelf());

  Node* pail = t.Find("Barton/toys/pail");
  const Vec3 under = toys->WaterPoint->position();
  t.Carry(pail->position(), under);
  t.Seconds(1);
  EXPECT_EQ(toys->WaterInBucket->color.a, 0) << "the tap is off";
  t.Tap(t.Find("Barton/toys/tap")->position());
  t.Seconds(0.8f);
  // The bucket is picked up again from wherever it came to rest, because dragging it under the
  // stream is what sets the filling off.
  t.Carry(pail->position(), under);
  t.Seconds(1);
  EXPECT_NEAR(toys->WaterInBucket->color.a, 1, 1e-3);
  EXPECT_EQ(t.Errors(), 0) << t.ErrorLines();
}

}  // namespace
}  // namespace tt::test
