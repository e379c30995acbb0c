#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "locations/street/Bridge.h"
#include "locations/street/CarByTouch.h"
#include "locations/street/Forage.h"
#include "locations/street/Land.h"
#include "locations/street/Trigger.h"
#include "scenes/buttons/ModelButton.h"
#include "tests/scenes/TownScene.h"

// A child's gestures in the real town: the driver seated with the mouse, the whole road
// driven with a held finger, every entrance tapped, and the farmland's train and hay rack.

namespace tt::test {
namespace {

struct Drive : TownScene {
  Node* car = nullptr;
  MoveCar* move = nullptr;
  Drive() {
    Random::Seed(12);
    Trigger::LastIndex = 0;
    car = Find("Run/car");
    move = car ? car->GetComponent<MoveCar>() : nullptr;
  }
  /// Takes what shows at `from` and lets it go with its centre at `to`.
  void Carry(Vec3 from, Vec3 to) {
    Input& input = w.Get<Input>();
    input.PressMouse(ScreenPoint(from));
    Frames(2);
    for (int i = 1; i <= 10; ++i) {
      input.MoveMouse(ScreenPoint(from + (to - Vec3{0, 1, 0} - from) * (i / 10.0f)));
      Frames(1);
    }
    input.ReleaseMouse(ScreenPoint(to - Vec3{0, 1, 0}));
    Frames(2);
  }
  // High in the sky, clear of every door and button.
  void HoldRight() { w.Get<Input>().PressMouse({1700, 950}); }
  void Lift() { w.Get<Input>().ReleaseMouse({1700, 950}); }
  float CarX() const { return car->position().x; }
  void SeatDriver() {
    Carry(Find("Run/driver/figure")->position(), car->position() + Vec3{0.3f, 0, 0});
  }
  /// Seats the driver and holds a finger on the right until `done` (at most 3 minutes),
  /// looking at the town after every frame.
  void DriveRight(const std::function<bool()>& done, const std::function<void()>& eachFrame) {
    SeatDriver();
    HoldRight();
    for (int frame = 0; frame < 60 * 180 && !done(); ++frame) {
      Frames(1);
      eachFrame();
    }
    Lift();
  }
};

TEST(StreetPlay, TheDriverTakesTheWheelAndTheCarDrivesTheWholeLoop) {
  Drive t;
  ASSERT_NE(t.move, nullptr);
  t.HoldRight();
  t.Seconds(1);
  t.Lift();
  t.Frames(2);
  EXPECT_FLOAT_EQ(t.CarX(), 0) << "no driver, no drive";

  Node* figure = t.Find("Run/driver/figure");
  t.Carry(figure->position(), t.car->position() + Vec3{0.3f, 0, 0});
  ASSERT_TRUE(t.move->enabled());
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_TRUE(t.car->Find("driver")->activeSelf());
  EXPECT_FALSE(t.Find("Run/driver/hint")->activeSelf());
  Node* horn = t.car->Find("horn");
  ASSERT_TRUE(horn->GetComponent<ModelButton>()->enabled());
  t.Tap(horn->position());
  EXPECT_TRUE(horn->GetComponent<AudioSource>()->isPlaying()) << "the seated driver honks";

  // Hold the finger down until the car has come round to the start again.
  Node* camera = t.camera;
  Node* door = t.Find("Run/entrances/Door_Home");
  const Vec3 doorAt = door->position();
  Bridge* ferry = t.Find("Run/ferry")->GetComponent<Bridge>();
  Node* raft = t.Find("Run/ferry/raft");
  auto* deck = t.Find("Run/drawbridge/deck")->GetComponent<TweenAnimation>();
  bool rode = false, boosted = false, wrapped = false, teleported = false, wobbled = false;
  std::map<std::string, int> zonesFired, eventsShown;
  float last = t.CarX();
  t.HoldRight();
  for (int frame = 0; frame < 60 * 90 && !(wrapped && t.CarX() > 0); ++frame) {
    t.Frames(1);
    const float x = t.CarX();
    rode |= t.car->parent() == raft;
    boosted |= t.move->Speed > 0.2f;
    wobbled |= deck->tween().IsPlaying();
    for (const char* zone : {"zone_orchard", "zone_meadow"}) {
      Node* z = t.Find(std::string("Run/") + zone);
      zonesFired[zone] = z->GetComponent<Trigger>()->count;
      for (int i = 0; i < z->childCount(); ++i) eventsShown[zone] += z->GetChild(i)->activeSelf();
    }
    if (x < last - 100) {
      // The wrap: the car jumps from the right end to the left end in one frame, the
      // camera goes with it and the rest of the street stays where it was.
      EXPECT_GT(last, 388.1624f);
      EXPECT_LT(x, -50);
      EXPECT_NEAR(camera->position().x, x, 0.5f);
      EXPECT_EQ(door->position(), doorAt);
      wrapped = true;
    } else if (x < last - 1) {
      teleported = true;  // the rainbow gate sent the car back
      EXPECT_NEAR(x, 4, 0.01f);
    }
    last = x;
  }
  t.Lift();
  EXPECT_TRUE(wrapped);
  EXPECT_TRUE(rode) << "the ferry carried the car";
  EXPECT_TRUE(boosted);
  EXPECT_TRUE(wobbled) << "the drawbridge played under the car";
  EXPECT_GT(eventsShown["zone_orchard"], 0);
  EXPECT_GT(eventsShown["zone_meadow"], 0);
  EXPECT_EQ(zonesFired["zone_orchard"], 0) << "re-armed by the wrap points";
  EXPECT_FALSE(ferry->finish);
  EXPECT_GT(t.CarX(), 0);
  EXPECT_NEAR(camera->position().x, t.CarX(), 0.5f);
  (void)teleported;  // either way round the loop is complete

  // Lifted, the car coasts to a stop and stays.
  t.Seconds(2);
  const float stopped = t.CarX();
  t.Seconds(1);
  EXPECT_FLOAT_EQ(t.CarX(), stopped);
  EXPECT_EQ(t.Errors(), 0);
}

// Back round the loop the car comes to the ferry from the bank it left it at.
TEST(StreetPlay, AHeldFingerNeverTakesTheCarBackwardsAtTheFerry) {
  Drive t;
  Node* raft = t.Find("Run/ferry/raft");
  const float ferryX = t.Find("Run/ferry")->position().x;
  int rides = 0, loops = 0;
  bool onRaft = false;
  float last = t.CarX(), backwards = 0;
  t.DriveRight([&] { return loops > 0 && t.CarX() > ferryX + 10; },
               [&] {
                 const float x = t.CarX();
                 if (x < last - 50 || std::abs(x - 4) < 0.01f) {
                   ++loops;  // the wrap to the left end, or the rainbow gate
                 } else if (x < last) {
                   backwards += last - x;
                 }
                 last = x;
                 if (!onRaft && t.car->parent() == raft) ++rides;
                 onRaft = t.car->parent() == raft;
               });
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(rides, 2) << "the ferry carried the car over the river both times";
  EXPECT_LT(backwards, 0.01f);
  EXPECT_EQ(t.Errors(), 0);
}

// Each road event's first action comes in the frame its zone shows it: the first mole
// pops, the rainbow pulses. The seed decides which event the zone draws.
TEST(StreetPlay, ARoadEventPlaysFromTheFrameItShows) {
  struct Case {
    unsigned seed;
    const char* event;
  } cases[] = {{1, "moles"}, {4, "rainbow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    Drive t;
    Random::Seed(c.seed);
    Node* zone = t.Find("Run/zone_orchard");
    Node* shown = zone->Find(c.event);
    // The first mole rises out of its hill; the rainbow grows.
    Node* first = std::string(c.event) == "moles" ? shown->Find("mole0") : shown;
    const Vec3 rest = first->localPosition(), size = first->localScale();
    float moved = 0;
    t.DriveRight([&] { return t.CarX() > zone->position().x + 5; },
                 [&] {
                   moved = std::max(
                       {moved, first->localPosition().y - rest.y, first->localScale().x - size.x});
                 });
    ASSERT_TRUE(shown->activeSelf()) << "the zone drew another event";
    EXPECT_GT(moved, 0.1f);
    EXPECT_EQ(t.Errors(), 0);
  }
}

TEST(StreetPlay, EveryEntranceLeadsIntoItsPlace) {
  Drive t;
  for (const char* place : {"Home", "Farmland", "Florist", "Mews", "Barton", "Windmill"}) {
    SCOPED_TRACE(place);
    Node* door = t.Find(std::string("Run/entrances/Door_") + place);
    ASSERT_NE(door, nullptr);
    t.Tap(door->position() + Vec3{0, 1.6f, 0});
    t.Seconds(6);
    EXPECT_TRUE(t.Find(place)->activeSelf());
    EXPECT_FALSE(t.Find("Run")->activeSelf());
    t.sc->BackScene(place);
    t.Seconds(6);
    EXPECT_TRUE(t.Find("Run")->activeSelf());
  }
  EXPECT_FLOAT_EQ(t.CarX(), 0) << "tapping the doors drives nothing before the driver sits";
  EXPECT_EQ(t.Errors(), 0);
}

struct Farm : Drive {
  Node* car = nullptr;
  Farm() {
    Tap(Find("Run/entrances/Door_Farmland")->position() + Vec3{0, 1.6f, 0});
    Seconds(6);
    car = Find("Farmland/car");
  }
  void LookAt(float x) {
    camera->SetPosition({x, camera->position().y, camera->position().z});
    Frames(1);
  }
};

TEST(StreetPlay, ThreeWagonsMakeTheFarmTrainThatRunsOutAndBack) {
  Farm t;
  ASSERT_NE(t.car, nullptr);
  t.LookAt(18);
  for (int i = 3; i >= 1; --i) {
    SCOPED_TRACE(i);
    Node* wagon = t.Find("Farmland/farm_yard/wagon" + std::to_string(i));
    ASSERT_NE(wagon, nullptr);
    Node* last = t.car->GetChild(t.car->childCount() - 1);
    const Bounds b = last->GetComponent<SpriteRenderer>()->bounds();
    t.Carry(wagon->position(), {b.min().x - 1.6f, b.center.y, 0});
    ASSERT_EQ(wagon->parent(), t.car);
    t.Seconds(1);
  }
  EXPECT_EQ(t.car->childCount(), 8);
  float farthest = 0;
  for (int f = 0; f < 60 * 4; ++f) {
    t.Frames(1);
    farthest = std::max(farthest, t.car->localPosition().x);
  }
  EXPECT_NEAR(farthest, 30, 0.1f);
  EXPECT_NEAR(t.car->localPosition().x, 25.10699f, 1e-3);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(StreetPlay, HayFromTheRackFeedsTheGoat) {
  Farm t;
  t.LookAt(-26);  // the yard stands at the farmland's far left
  Node* rack = t.Find("Farmland/farm_yard/hay_rack");
  Node* mouth = t.Find("Farmland/farm_yard/goat/mouth");
  ASSERT_TRUE(rack && mouth);
  Input& input = t.w.Get<Input>();
  const Vec3 grip = rack->position() + Vec3{0, 1, 0};
  input.PressMouse(t.ScreenPoint(grip));
  t.Frames(2);
  ASSERT_EQ(t.w.FindObjectsOfType<Forage>().size(), 1u);
  for (int i = 1; i <= 10; ++i) {
    input.MoveMouse(t.ScreenPoint(grip + (mouth->position() - Vec3{0, 1, 0} - grip) * (i / 10.0f)));
    t.Frames(1);
  }
  input.ReleaseMouse(t.ScreenPoint(mouth->position() - Vec3{0, 1, 0}));
  t.Frames(2);
  EXPECT_TRUE(t.w.FindObjectsOfType<Forage>().empty()) << "eaten";
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
