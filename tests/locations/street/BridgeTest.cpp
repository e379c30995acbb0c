#include <gtest/gtest.h>

#include "locations/street/Bridge.h"
#include "tests/locations/street/StreetFixture.h"

namespace tt::test {
namespace {

/// A bridge at x 0 whose trigger area spans x -4.2..4.2; its moving part, when it has
/// one, starts on the left bank. The car waits at x -8, left of it.
struct BridgeRoad : Street {
  Bridge* span = nullptr;
  Node* part = nullptr;

  explicit BridgeRoad(bridge kind, bool withPart = true) {
    Car({-8, 0, 0});
    World::BuildScope scope(w);
    Node* n = Box2D("bridge", nullptr, {0, 0, 0}, {8.4f, 3}, true);
    if (withPart) {
      part = w.CreateNode(kind == bridge::bridge_s ? "platform" : "deck", n);
      part->SetLocalPosition({-2.7f, 0, 0});
      auto* anim = part->AddComponent<TweenAnimation>();
      anim->animationType = TweenAnimationType::LocalMoveY;
      anim->endFloat = -0.3f;
      anim->autoPlay = false;
      anim->autoKill = false;
    }
    span = n->AddComponent<Bridge>();
    span->_bridge = kind;
  }

  /// Puts the car with its centre at x and lets a few physics steps see it.
  void CarAt(float x, int frames = 3) {
    car->SetPosition({x, car->position().y, 0});
    Frames(frames);
  }
};

TEST(Bridge, TheFerryCarriesTheCarOnlyWithBothWheelsOnAndOncePerVisit) {
  BridgeRoad r(bridge::bridge_s);
  r.Frames(30);
  EXPECT_TRUE(r.span->isLeft) << "it waits on the car's side";
  EXPECT_NEAR(r.part->localPosition().x, -2.7f, 1e-4);

  r.CarAt(-4.6f);  // only the right wheel is on
  EXPECT_TRUE(r.span->tire_R);
  EXPECT_FALSE(r.span->tire_L);
  EXPECT_FALSE(r.span->finish);
  EXPECT_EQ(r.car->parent(), r.home);

  r.CarAt(-3.2f, 4);  // both on: the ride starts
  EXPECT_TRUE(r.span->finish);
  EXPECT_EQ(r.car->parent(), r.part);
  EXPECT_FLOAT_EQ(r.move->Speed, 0);
  r.Frames(30);
  EXPECT_EQ(r.car->parent(), r.part) << "carried across";
  r.Frames(35);
  EXPECT_EQ(r.car->parent(), r.home) << "set down on the far bank";
  EXPECT_NEAR(r.car->position().x, -3.2f + 2.61f + 2.7f, 1e-3);
  EXPECT_FLOAT_EQ(r.move->Speed, 0.18f) << "speed after a ride from the left";

  r.CarAt(3.9f, 5);  // a wheel leaves and comes back short of the water: the same visit
  r.CarAt(2.3f, 70);
  EXPECT_EQ(r.car->parent(), r.home);
  EXPECT_NEAR(r.part->localPosition().x, 2.61f, 1e-4);

  r.CarAt(8, 5);  // both wheels off: the next visit may ride
  EXPECT_FALSE(r.span->finish);
  EXPECT_FALSE(r.span->isLeft);
  r.CarAt(3.2f, 4);
  EXPECT_EQ(r.car->parent(), r.part);
  r.Frames(65);
  EXPECT_EQ(r.car->parent(), r.home);
  EXPECT_NEAR(r.part->localPosition().x, -2.7f, 1e-4);
  EXPECT_FLOAT_EQ(r.move->Speed, 0.16f) << "speed after a ride from the right";
}

TEST(Bridge, BackingOffTheFerryTowardsTheWaterRidesBackInsteadOfCrossingTheRiver) {
  BridgeRoad r(bridge::bridge_s);
  r.Frames(30);
  r.CarAt(-3.2f, 4);
  r.Frames(65);
  ASSERT_EQ(r.car->parent(), r.home);
  const float landed = r.car->position().x;

  r.CarAt(landed - 0.3f, 4);  // the child holds the other way straight away
  EXPECT_EQ(r.car->parent(), r.part) << "the platform takes it back";
  r.Frames(65);
  EXPECT_EQ(r.car->parent(), r.home);
  EXPECT_NEAR(r.part->localPosition().x, -2.7f, 1e-4);
  EXPECT_NEAR(r.car->position().x, landed - 0.3f - 2.61f - 2.7f, 1e-3) << "on the bank it came from";
  EXPECT_FLOAT_EQ(r.move->Speed, 0.16f);
}

TEST(Bridge, ARideCutShortStillSetsTheCarDown) {
  BridgeRoad r(bridge::bridge_s);
  r.Frames(30);
  r.CarAt(-3.2f, 4);
  ASSERT_EQ(r.car->parent(), r.part);
  Tweens::Kill(r.part);
  r.Frames(1);
  EXPECT_EQ(r.car->parent(), r.home);
  EXPECT_GT(r.move->Speed, 0);
}

TEST(Bridge, TheDrawbridgePlaysItsAnimationOncePerVisitAndFinishPutsTheDeckBack) {
  BridgeRoad r(bridge::bridge_t);
  r.Frames(2);
  auto* anim = r.part->GetComponent<TweenAnimation>();
  EXPECT_FALSE(anim->tween().IsPlaying());
  r.CarAt(-3.2f, 4);
  EXPECT_TRUE(anim->tween().IsPlaying());
  EXPECT_EQ(r.car->parent(), r.home) << "a drawbridge carries nothing";
  EXPECT_FLOAT_EQ(r.move->Speed, 0.18f);
  r.Frames(70);
  EXPECT_FALSE(anim->tween().IsPlaying());
  r.CarAt(0, 30);
  EXPECT_FALSE(anim->tween().IsPlaying()) << "still the same visit";
  r.span->Finish();
  EXPECT_NEAR(r.part->localPosition().x, 1.61f, 1e-5);
  EXPECT_NEAR(r.part->localPosition().y, 0.4f, 1e-5);
}

TEST(Bridge, ABridgeWithoutItsMovingPartSaysSoAndLetsTheCarDriveOn) {
  BridgeRoad r(bridge::bridge_s, false);
  EXPECT_TRUE(r.log.Contains("has no moving part", LogLevel::Error));
  r.CarAt(-3.2f);
  r.CarAt(0, 70);
  EXPECT_EQ(r.car->parent(), r.home);
  EXPECT_FLOAT_EQ(r.move->Speed, 0.18f);
  r.span->Finish();
}

}  // namespace
}  // namespace tt::test
