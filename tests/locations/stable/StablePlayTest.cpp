/*
 * Plays the stable in the full town scene, with taps and drags on screen in place of direct calls.
 * Every test enters through the street door, finds things by their node paths and carries them,
 * then waits for animations before reading the result. A thing taken by a holder becomes its
 * child, so its path changes with it. Most tests end by requiring that no error was logged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ModelDrag.h"
#include "engine/anim/Armature.h"
#include "engine/render/SpriteRenderer.h"
#include "environment/BGContrl.h"
#include "locations/stable/MewsOtherEvents.h"
#include "locations/stable/MilkWithCow.h"
#include "locations/stable/PourTheMilk.h"
#include "scenes/camera/MoveCamera.h"
#include "tests/scenes/LampGlow.h"
#include "tests/scenes/TownScene.h"

// A child's gestures in the real town: the stable entered from the street's door, the
// bucket carried to the cow and then to the pouring station, two things put on the
// surprise's holders.

namespace tt::test {
namespace {

struct Stable : TownScene {
  Stable() {
    // Comein is static and outlives the scene; it is cleared here and in the destructor so that a
    // surprise left running cannot reach the next test.
    MewsOtherEvents::Comein = false;
    Tap({1.5f, -1.6f, 0});  // the street's stable door
    Seconds(6);
  }
  ~Stable() { MewsOtherEvents::Comein = false; }
  float DarkeningAlpha() {
    auto* night = camera ? camera->GetComponent<BGContrl>() : nullptr;
    // -1 stands for a missing camera, component or overlay. No real alpha has that value, so the
    // comparison fails instead of passing by chance.
    return night && night->Light ? night->Light->color.a : -1;
  }
};

TEST(StablePlay, TheCowFillsTheBucketAndTheStationPoursItIntoABottle) {
  Stable t;
  Node* bucket = t.Find("Mews/leglen");
  auto* cow = t.Find("Mews/udder")->GetComponent<MilkWithCow>();
  auto* station = t.Find("Mews/majiu_wu_16")->GetComponent<PourTheMilk>();
  ASSERT_TRUE(bucket && cow && station);
  t.Carry(bucket->position(), t.Find("Mews/udder")->position() + Vec3{0, 1.2f, 0});
  EXPECT_EQ(bucket->parent(), cow->node());
  EXPECT_FALSE(bucket->activeSelf()) << "hidden while the cow is milked";
  t.Seconds(2.2f);
  ASSERT_TRUE(bucket->activeSelf());
  EXPECT_EQ(MilkWithCow::MilkPicture(bucket)->color.a, 1);

  // Held close to the pouring point but below it nothing pours; lifted above it the milk goes.
  const Vec3 point = station->pos->position();
  // About 1.24 from the point, which is within pouring distance, so only the height can be what
  // prevents the pour.
  t.Carry(bucket->position(), point + Vec3{-1.2f, -0.3f, 0});
  t.Seconds(0.5f);
  EXPECT_EQ(station->milk.get(), nullptr);
  EXPECT_EQ(MilkWithCow::MilkPicture(bucket)->color.a, 1);
  t.Seconds(1.5f);
  t.Carry(bucket->position(), point + Vec3{0, 0.5f, 0});
  ASSERT_NE(station->milk.get(), nullptr);
  // Kept now because the station lets go of milk once the bottle drops, and the later checks still
  // need the node.
  Node* bottle = station->milk->node();
  t.Seconds(0.8f);
  EXPECT_EQ(MilkWithCow::MilkPicture(bucket)->color.a, 0);
  t.Seconds(1.5f);
  EXPECT_EQ(station->milk.get(), nullptr);
  EXPECT_NE(bottle->parent(), station->node()) << "the bottle dropped out of the station";
  EXPECT_NEAR(bottle->position().x, station->node()->position().x + 3.5f, 0.01f);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(StablePlay, TheSurpriseDimsTheRoomAtNightAndLeavesTheDayClear) {
  for (bool night : {false, true}) {
    SCOPED_TRACE(night ? "night" : "day");
    Stable t;
    if (night) {
      // The scene opens by day, so one tap on the switch brings the night.
      t.Tap(t.Find("Mews/SunMoon")->position());
      t.Seconds(3);
    }
    // Read after any switch to night, so the drop of 0.2 is measured from the luminance of that
    // time of day.
    const float before = SceneContrl::NowLuminance;
    t.Carry(t.Find("Mews/hay")->position(),
            t.Find("Mews/surprise/wg_box")->position() + Vec3{0, 0.6f, 0});
    t.Carry(t.Find("Mews/leglen")->position(),
            t.Find("Mews/surprise/qw_box")->position() + Vec3{0, 0.6f, 0});
    t.Seconds(0.5f);
    ASSERT_TRUE(MewsOtherEvents::Comein);
    t.Seconds(1.5f);
    EXPECT_NEAR(SceneContrl::NowLuminance, before - 0.2f, 1e-4);
    // Luminance falls by day too, but only at night does the overlay show it, with an alpha of 1
    // minus the luminance.
    EXPECT_NEAR(t.DarkeningAlpha(), night ? 1 - SceneContrl::NowLuminance : 0, 1e-3);
    EXPECT_EQ(t.Find("Mews/cow")->GetComponent<Armature>()->GetSlot("mojing")->displayIndex(), 0);
    // The hay is now found under its holder, and carrying it away from there is what ends the
    // surprise.
    t.Carry(t.Find("Mews/surprise/wg_box/hay")->position(), {-7, -1, 0});
    t.Seconds(2);
    EXPECT_FALSE(MewsOtherEvents::Comein);
    EXPECT_NEAR(SceneContrl::NowLuminance, before, 1e-4);
    EXPECT_EQ(t.Errors(), 0);
  }
}

TEST(StablePlay, TheLampGlowsAtNightOnlyAndItsSwitchPutsTheGlowOutAndBack) {
  Stable t;
  // The checks themselves are in the shared helper; this test only supplies the entered scene and
  // its root name.
  ExpectTheLampGlowsAtNightOnly(t, "Mews");
}

TEST(StablePlay, EveryThingAChildCanTakeComesWhollyIntoViewWithinThePan) {
  Stable t;
  auto* pan = t.camera->GetComponent<MoveCamera>();
  ASSERT_NE(pan, nullptr);
  ASSERT_LT(pan->Min, pan->Max);
  std::vector<Node*> takeable;
  for (auto* drag : t.Find("Mews")->GetComponentsInChildren<ModelDrag>())
    if (!drag->node()->IsChildOf(t.camera)) takeable.push_back(drag->node());  // not the tray
  // Without a minimum, an empty search would skip the loop below and pass.
  ASSERT_GT(takeable.size(), 4u);
  for (Node* thing : takeable) {
    SCOPED_TRACE(thing->name());
    // The view the pan gives that is centred nearest the thing.
    Vec3 at = t.camera->position();
    // A thing inside the pan range gets the camera centred on it; one beyond an end is judged from
    // that end, the closest the player can bring the view.
    at.x = std::clamp(thing->position().x, pan->Min, pan->Max);
    t.camera->SetPosition(at);
    for (auto* picture : thing->GetComponentsInChildren<SpriteRenderer>()) {
      const Vec2 lo = t.ScreenPoint(picture->bounds().min());
      const Vec2 hi = t.ScreenPoint(picture->bounds().max());
      EXPECT_TRUE(lo.x >= 0 && lo.y >= 0 && hi.x <= 1920 && hi.y <= 1080)
          << picture->node()->name() << " spans screen x " << lo.x << ".." << hi.x;
    }
  }
}

TEST(StablePlay, ABucketSweptToTheStationInOneMoveAndHeldStillPours) {
  Stable t;
  Node* bucket = t.Find("Mews/leglen");
  auto* station = t.Find("Mews/majiu_wu_16")->GetComponent<PourTheMilk>();
  ASSERT_TRUE(bucket && station);
  t.Carry(bucket->position(), t.Find("Mews/udder")->position() + Vec3{0, 1.2f, 0});
  t.Seconds(2.2f);
  ASSERT_EQ(MilkWithCow::MilkPicture(bucket)->color.a, 1);

  // A quick swipe: the only move lands the bucket above the point, from more than 2 away.
  Input& input = t.w.Get<Input>();
  // The held bucket hangs 1 above the finger, so a finger 0.5 below the point puts the bucket 0.5
  // above it.
  const Vec3 finger = station->pos->position() + Vec3{0, 0.5f - 1, 0};
  input.PressMouse(t.ScreenPoint(bucket->position()));
  // The press needs frames of its own, so that the bucket is already held when the single move
  // arrives.
  t.Frames(2);
  input.MoveMouse(t.ScreenPoint(finger));
  // No input changes during this wait, so a pour that depended on further moves would never start.
  t.Seconds(0.5f);
  EXPECT_NE(station->milk.get(), nullptr) << "the bucket held still above the point pours";
  input.ReleaseMouse(t.ScreenPoint(finger));
  t.Seconds(3);
  EXPECT_EQ(MilkWithCow::MilkPicture(bucket)->color.a, 0);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(StablePlay, ThingsOnTheSurpriseHoldersStandOnThePedestalsTopFace) {
  Stable t;
  Node* holder = t.Find("Mews/surprise/qw_box");
  ASSERT_NE(holder, nullptr);
  t.Carry(t.Find("Mews/leglen")->position(), holder->position() + Vec3{0, 0.6f, 0});
  t.Seconds(1.5f);
  // Finding the bucket by this path also proves that the holder took it as a child.
  Node* bucket = t.Find("Mews/surprise/qw_box/leglen");
  ASSERT_NE(bucket, nullptr);
  const Bounds pedestal = holder->GetComponent<SpriteRenderer>()->bounds();
  // The bucket's picture is on its first child, so its lower edge is measured there. It has to lie
  // between 0.1 and 0.45 below the pedestal's upper edge.
  const float bottom = bucket->GetChild(0)->GetComponent<SpriteRenderer>()->bounds().min().y;
  // The pedestal's top face is an ellipse drawn a little below the picture's upper edge.
  EXPECT_LT(bottom, pedestal.max().y - 0.1f) << "floats above the pedestal";
  EXPECT_GT(bottom, pedestal.max().y - 0.45f) << "sunk into the pedestal";
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
