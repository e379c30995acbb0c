/*
 * Exercises the home's toys one by one on the fixture town: wall clock, pizza, pictures, tap and
 * bowl, hobbyhorse, hen house, windmill and tissue. Toys supplies the toy component and a device
 * with a settable clock, and Sink and Wet extend it with the nodes that the tap and the tissue
 * work on. Tests call a toy's handler or raise a drag event directly, then advance simulated time
 * and check the nodes. References are filled in before the first frame, which the tests run
 * themselves.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/home/HomeOtherEvents.h"
#include "locations/home/HouseClickEvents.h"
#include "locations/home/Tissue.h"
#include "tests/characters/CharactersFixture.h"

namespace tt {
namespace {

using test::Town;

/// The home's toy box on the fixture town, with a device whose clock the test sets.
struct Toys : Town {
  Device device{nullptr, nullptr};
  Node* toys;
  HomeOtherEvents* events;

  Toys() {
    // The device is current and set to nine o'clock before the toys are created, so they do not
    // start from the real time.
    device.MakeCurrent();
    SetTime(9, 0);
    World::BuildScope scope(w);
    toys = w.CreateNode("toys", home);
    events = toys->AddComponent<HomeOtherEvents>();
  }
  void SetTime(int hour, int minute) {
    std::tm tm{};
    tm.tm_year = 126, tm.tm_mon = 4, tm.tm_mday = 3, tm.tm_hour = hour, tm.tm_min = minute;
    // The 42 seconds must not show on the hands: counted in, they would turn the minute hand a
    // further 4.2 degrees. With tm_isdst at -1, mktime works out daylight saving itself.
    tm.tm_sec = 42, tm.tm_isdst = -1;
    const auto at = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // The clock returns one fixed instant, so running frames does not advance the device's time;
    // only another SetTime does.
    device.SetClock([at] { return at; });
  }
  Node* Hand(const char* name) {
    Node* n = w.CreateNode(name, toys);
    // 77 degrees is none of the expected angles, so a hand that was never set fails the test.
    n->SetLocalEulerAngles({0, 0, 77});
    return n;
  }
};

/// Angle about z in (-180, 180].
float SignedZ(const Node* n) {
  float z = n->eulerAngles().z;
  // For example 345 becomes -15, while 180 stays 180.
  return z > 180 ? z - 360 : z;
}

TEST(HomeWallClock, HandsShowTheDevicesTimeAndFollowItEveryMinute) {
  // Clockwise is negative: the hour hand turns 30 degrees an hour plus half a degree a minute, the
  // minute hand 6 degrees a minute. 15:30 gives -(3 * 30 + 15) = -105 and -180, the same angle as
  // 180; at 23:45 the minute hand is at -270, which is 90.
  struct Case {
    int hour, minute;
    float hourHand, minuteHand;
  } cases[] = {
      {15, 30, -105, 180}, {12, 30, -15, 180}, {0, 0, 0, 0}, {12, 0, 0, 0}, {23, 45, -352.5f, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    Toys t;
    t.SetTime(c.hour, c.minute);
    t.events->shi = t.Hand("shi");
    t.events->fen = t.Hand("fen");
    t.Frames(1);
    // -180 and 180 are one angle; compare on the circle.
    EXPECT_NEAR(std::remainder(SignedZ(t.events->shi.get()) - c.hourHand, 360.0f), 0, 1e-2f);
    EXPECT_NEAR(std::remainder(SignedZ(t.events->fen.get()) - c.minuteHand, 360.0f), 0, 1e-2f);
  }
  Toys t;
  t.events->shi = t.Hand("shi");
  t.events->fen = t.Hand("fen");
  t.Frames(1);
  // The hands were set to nine in the first frame. The new time must go unnoticed at 59 s and show
  // just after 60 s.
  t.SetTime(15, 30);
  t.Seconds(59);
  EXPECT_NEAR(SignedZ(t.events->shi.get()), -270 + 360, 1e-2f) << "still nine o'clock";
  t.Seconds(1.1f);
  EXPECT_NEAR(SignedZ(t.events->shi.get()), -105, 1e-2f);
}

TEST(HomeWallClock, AClockWithoutHandsSaysSoOnceAndTheOtherToysStillWork) {
  Toys t;
  t.events->shi = t.Hand("shi");
  Node* pizza = t.w.CreateNode("pizza", t.home);
  for (bool shown : {true, false, false, false}) t.w.CreateNode("stage", pizza)->SetActive(shown);
  // 130 s spans two further minute updates, so a message repeated at each would be counted.
  t.Seconds(130);
  EXPECT_EQ(t.log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(t.log.Contains("minute hand", LogLevel::Error));
  t.events->Pizza(pizza);
  EXPECT_TRUE(pizza->GetChild(1)->activeSelf());
}

TEST(HomeToys, PizzaGoesFromDoughToToppedToBakedAndStaysThere) {
  Toys t;
  Node* pizza = t.w.CreateNode("pizza", t.home);
  for (bool shown : {true, false, false, false}) t.w.CreateNode("stage", pizza)->SetActive(shown);
  // One digit per stage in child order, so "0110" means the second and third children show.
  auto shown = [&] {
    std::string s;
    for (int i = 0; i < 4; ++i) s += pizza->GetChild(i)->activeSelf() ? '1' : '0';
    return s;
  };
  // The first tap hides the dough and shows children 1 and 2, the second swaps child 2 for child
  // 3, and a third changes nothing.
  const char* expected[] = {"0110", "0101", "0101"};
  for (const char* e : expected) {
    t.events->Pizza(pizza);
    EXPECT_EQ(shown(), e);
  }
}

TEST(HomeToys, PicturesIgnoreTapsWhileSwitchingThenShowTheNextOne) {
  // A single picture is the wrap-around case: the index still goes to 1, and 1 % 1 = 0 brings the
  // same picture back.
  for (int pictures : {3, 1}) {
    SCOPED_TRACE(pictures);
    Toys t;
    std::vector<Armature*> arms;
    {
      World::BuildScope scope(t.w);
      for (int i = 0; i < pictures; ++i) {
        Node* n = t.w.CreateNode("picture" + std::to_string(i), t.toys);
        n->SetActive(i == 0);
        arms.push_back(test::MakeArmature(n, {"dj", "dj_1"}, 0.5f));
        t.events->UACS_dt.push_back(arms.back());
      }
    }
    t.Frames(1);
    t.events->PlayDragon();
    // The second tap falls at 0.25 s, mid-switch; by 0.55 s the switch is over.
    t.Seconds(0.25f);
    // Keeps the handle of the running switch, since a restart would put a different one in its
    // place.
    auto running = t.events->UACS_State1;
    t.events->PlayDragon();
    EXPECT_EQ(t.events->UACS_State1, running) << "a tap mid-switch must not restart it";
    t.Seconds(0.3f);
    EXPECT_EQ(t.events->UACS_index, 1);
    Armature* next = arms[1 % pictures];
    EXPECT_TRUE(next->node()->activeSelf());
    if (pictures > 1) {
      EXPECT_FALSE(arms[0]->node()->activeSelf());
    }
    EXPECT_EQ(next->animation.lastAnimationName(), "dj_1");
    EXPECT_EQ(t.events->UACS_State1, nullptr);
  }
  // With no pictures at all, a tap must start nothing.
  Toys empty;
  empty.events->PlayDragon();
  EXPECT_EQ(empty.events->UACS_State1, nullptr);
}

/// The tap, its pool, the point where the water falls and a draggable bowl with its
/// water as its first child.
struct Sink : Toys {
  OrderContrl* bowl;
  SpriteRenderer* water;
  Sink() {
    {
      World::BuildScope scope(w);
      events->Water = w.CreateNode("Water", toys);
      events->Water_pool = w.CreateNode("Water_pool", toys);
      events->WaterPoint = w.CreateNode("WaterPoint", toys);
      // The bowl cases are measured against this point, at x 0 and height 2.
      events->WaterPoint->SetPosition({0, 2, 0});
    }
    // Centred on its position, the bowl reaches 0.6 to each side and 0.3 up.
    bowl = Thing({"bowl", ObjType::container, {0, 0}, {1.2f, 0.6f}});
    World::BuildScope scope(w);
    Node* inside = w.CreateNode("water", bowl->node());
    inside->SetSiblingIndex(0);
    water = inside->AddComponent<SpriteRenderer>();
    // Alpha stands for the water level: 0 is empty and 1 is full.
    water->color = Color{1, 1, 1, 0};
    events->Bowl = bowl->node();
  }
};

TEST(HomeTap, TheBowlFillsOnlyUnderTheRunningTapWithItsTopBelowTheWater) {
  // With the bowl at x -0.6 its right edge is exactly at the water point's x of 0, which still
  // counts; at -0.65 the edge is at -0.05 and misses. At height 1.9 its top is at 2.2, above the
  // point at 2.
  struct Case {
    const char* what;
    int taps;
    Vec2 bowlAt;
    bool fills;
  } cases[] = {
      {"under the running tap", 1, {0, 0}, true},
      {"the tap off", 0, {0, 0}, false},
      {"the tap turned off again", 2, {0, 0}, false},
      {"its top above the water point", 1, {0, 1.9f}, false},
      {"the water point on its right edge", 1, {-0.6f, 0}, true},
      {"the water point just past its right edge", 1, {-0.65f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sink t;
    t.Frames(1);
    for (int i = 0; i < c.taps; ++i) t.events->FaucetClick();
    t.bowl->node()->SetPosition({c.bowlAt.x, c.bowlAt.y, 0});
    // SetPosition moves the bowl without a finger, so the drag event has to be raised by hand for
    // the toys to notice.
    t.bowl->drag()->DragEvent.Invoke();
    t.Seconds(1.1f);
    EXPECT_FLOAT_EQ(t.water->color.a, c.fills ? 1 : 0);
  }
}

TEST(HomeTap, TheWaterAndPoolRiseWhenOnAndShrinkWhenOff) {
  Sink t;
  t.Frames(1);
  // Both start flat, so any height seen later comes from the tap.
  t.events->Water->SetLocalScale({1, 0, 1});
  t.events->Water_pool->SetLocalScale({1, 0, 1});
  t.events->FaucetClick();
  // After half a second the stream is at full height while the pool is still growing; the pool is
  // full by 1.05 s. Turning the tap off flattens both within about a second.
  t.Seconds(0.5f);
  EXPECT_NEAR(t.events->Water->localScale().y, 1, 1e-4f);
  EXPECT_LT(t.events->Water_pool->localScale().y, 0.9f) << "the pool fills more slowly";
  t.Seconds(0.55f);
  EXPECT_NEAR(t.events->Water_pool->localScale().y, 1, 1e-4f);
  t.events->FaucetClick();
  t.Seconds(1.05f);
  EXPECT_NEAR(t.events->Water->localScale().y, 0, 1e-4f);
  EXPECT_NEAR(t.events->Water_pool->localScale().y, 0, 1e-4f);
}

TEST(HomeHobbyhorse, ASingleRockEndsUprightAndTheEndlessRockPausesAndResumes) {
  Toys t;
  Node* horse = t.w.CreateNode("Hobbyhorse", t.home);
  t.events->Hobbyhorse = horse;
  t.Frames(1);
  // The single rock leans to -15 first, is at 15 after four seconds and settles upright by 5.1 s.
  t.events->Hobbyhorse_Rotation();
  t.Seconds(1.0f);
  EXPECT_NEAR(SignedZ(horse), -15, 1.5f);
  t.Seconds(3.0f);  // three swings
  EXPECT_NEAR(SignedZ(horse), 15, 0.5f);
  t.Seconds(1.1f);
  EXPECT_NEAR(SignedZ(horse), 0, 1e-3f);

  t.events->HobbyhorseRotation();
  t.Seconds(1.5f);
  // The endless rock keeps its tween here; it must exist before the pause is tested.
  ASSERT_TRUE(t.events->tweener_mm1);
  t.events->StopHobbyhorseRotation();
  const float held = SignedZ(horse);
  t.Seconds(1);
  EXPECT_FLOAT_EQ(SignedZ(horse), held);
  t.events->HobbyhorseRotation();
  t.Seconds(0.2f);
  EXPECT_NE(SignedZ(horse), held);
  // Ten more seconds of rocking must stay within 15 degrees either way; the extra 0.01 absorbs
  // rounding.
  t.Seconds(10);
  EXPECT_GE(SignedZ(horse), -15.01f);
  EXPECT_LE(SignedZ(horse), 15.01f);
}

TEST(HomeToys, TheToyHenHouseOpensItsDoorsAndTheToyWindmillStartsTurning) {
  // With IsClickHenHouse already set the doors stay at -1 and 1. Otherwise they slide apart, the
  // left by 2 to -3 and the right by 1.95 to 2.95.
  for (bool locked : {false, true}) {
    Toys t;
    Node* hens = t.w.CreateNode("henhouse", t.home);
    for (float x : {-1.0f, 1.0f}) t.w.CreateNode("door", hens)->SetLocalPosition({x, 0, 0});
    HouseClickEvents* house;
    {
      World::BuildScope scope(t.w);
      house = hens->AddComponent<HouseClickEvents>();
    }
    house->IsClickHenHouse = locked;
    house->HenHouse();
    t.Seconds(0.65f);
    EXPECT_FLOAT_EQ(hens->GetChild(0)->localPosition().x, locked ? -1 : -3);
    EXPECT_FLOAT_EQ(hens->GetChild(1)->localPosition().x, locked ? 1 : 2.95f);
  }
  Toys t;
  Node* mill = t.w.CreateNode("windmill", t.home);
  // The third part shows at first and the second is hidden; starting the mill swaps these two and
  // leaves the first showing.
  for (bool shown : {true, false, true}) t.w.CreateNode("part", mill)->SetActive(shown);
  HouseClickEvents* house;
  {
    World::BuildScope scope(t.w);
    house = mill->AddComponent<HouseClickEvents>();
  }
  house->Windmill();
  EXPECT_TRUE(mill->GetChild(0)->activeSelf());
  EXPECT_TRUE(mill->GetChild(1)->activeSelf());
  EXPECT_FALSE(mill->GetChild(2)->activeSelf());
}

/// Two wet patches below the home, where the tissue looks for them.
struct Wet : Toys {
  // Filled only when the patches are built, so a test that passes false must not read it.
  SpriteRenderer* patch[2];
  OrderContrl* tissue;
  Wet(bool withPatches = true) {
    if (withPatches) {
      World::BuildScope scope(w);
      const char* taps[] = {"water_faucet", "water_faucet2"};
      const char* names[] = {"feng_wu_40", "feng_wu_40 (1)"};
      for (int i = 0; i < 2; ++i) {
        Node* tap = w.CreateNode(taps[i], home);
        Node* p = w.CreateNode(names[i], tap);
        p->SetPosition({i == 0 ? -5.0f : 5.0f, -3, 0});
        patch[i] = p->AddComponent<SpriteRenderer>();
        patch[i]->sprite = test::BlankSprite(1, 0.4f);
      }
    }
    tissue = Thing({"tissue", ObjType::other, {0, 2}, {0.6f, 0.6f}});
    World::BuildScope scope(w);
    // Added after the patches, so they already exist whenever the tissue looks for them.
    tissue->node()->AddComponent<Tissue>();
  }
};

TEST(HomeTissue, WipingOverAPatchDriesThatPatchOnly) {
  Wet t;
  t.Frames(1);
  // Slightly off the left patch's centre at (-5, -3), but still over it. The later position keeps
  // the same height and is five units from either patch, so only the horizontal distance rules it
  // out.
  t.tissue->node()->SetPosition({-5.2f, -2.9f, 0});
  t.tissue->drag()->DragEvent.Invoke();
  t.Seconds(1.05f);
  EXPECT_FLOAT_EQ(t.patch[0]->color.a, 0);
  EXPECT_FLOAT_EQ(t.patch[1]->color.a, 1);
  t.tissue->node()->SetPosition({0, -2.9f, 0});
  t.tissue->drag()->DragEvent.Invoke();
  t.Seconds(1.05f);
  EXPECT_FLOAT_EQ(t.patch[1]->color.a, 1) << "between the patches nothing is wiped";
}

TEST(HomeTissue, WithoutItsPatchesTheTissueSaysSoAndDragsOn) {
  Wet t(false);
  // Counts only errors that mention the tissue, so messages from other parts of the town do not
  // matter.
  auto tissueErrors = [&] {
    int n = 0;
    for (auto& l : t.log.lines())
      n += l.level == LogLevel::Error && l.text.find("Tissue") != std::string::npos;
    return n;
  };
  t.Frames(1);
  EXPECT_EQ(tissueErrors(), 1);
  // Dragging without patches must neither fail nor repeat the message, so the count stays at one.
  t.tissue->drag()->DragEvent.Invoke();
  t.Frames(2);
  EXPECT_EQ(tissueErrors(), 1);
}

}  // namespace
}  // namespace tt
