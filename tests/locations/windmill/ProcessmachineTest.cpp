/*
 * Drives the mill's machine in a small hand-built world and checks what it does with an item from
 * the drop to the hand-out. Each test builds its own Mill, runs a frame, drops an item into the
 * hopper and calls Made(), then lets simulated time pass. Results are read from the machine's
 * fields, its two armatures and the item's parent, picture, collider and position. Drop() has to
 * come before Made(), since an empty machine ignores the call.
 */
#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "locations/windmill/Processmachine.h"
#include "tests/core/CoreFixture.h"

namespace tt::test {
namespace {

/// A machine over the ground with its hopper floor at y -3, an item display "wupin" of
/// twelve pictures, travel points at the windmill's x -5, -1 and -3, and one known item
/// picture with its processed form.
struct Mill : Town {
  Processmachine* machine;
  Node* squash;
  std::shared_ptr<Sprite> wheat = BlankSprite(1, 1, "wheat");
  std::shared_ptr<Sprite> flour = BlankSprite(0.8f, 0.6f, "flour");
  std::shared_ptr<Sprite> stone = BlankSprite(1, 1, "stone");

  Mill(bool travelPoints = true) {
    // Centred at y -2 and 2 high, the machine reaches down to -2 - 1 = -3, the hopper floor. Its
    // width of 3 is the limit the item widths are tested against.
    machine = Vessel<Processmachine>("machine", {0, -2, 0.5f}, {3, 2});
    World::BuildScope scope(w);
    auto data = std::make_shared<ArmatureData>();
    std::vector<std::shared_ptr<Sprite>> displays;
    // Twelve pictures give indices 0 to 11; the tests expect 11 whenever the machine is idle.
    for (int i = 0; i < 12; ++i) displays.push_back(BlankSprite(0.2f, 0.2f));
    data->slots.push_back({"wupin", "", displays, 0, Color::white()});
    for (const char* name : {"dj", "dj_niunai"})
      data->animations.push_back({name, 0.5f, 1, {}, {}});
    // Only items are children of the machine: it counts its children.
    Node* display = w.CreateNode("display", home);
    machine->_Armature = display->AddComponent<Armature>();
    machine->_Armature->data = data;
    Node* wheel = w.CreateNode("wheel", home);
    machine->_Armature_2 = wheel->AddComponent<Armature>();
    // Both armatures share the data but play separately: for an apple the first plays "dj_niunai"
    // while this one plays "dj".
    machine->_Armature_2->data = data;
    squash = w.CreateNode("squash", home);
    machine->tf = squash;
    if (travelPoints) {
      machine->InPoint = Point("in", -5);
      machine->OutPoint = Point("out", -1);
      machine->BackPoint = Point("back", -3);
    }
    // The wheat picture is exchanged for the flour one. The stone picture is in neither list, so
    // an item wearing it comes back unchanged.
    machine->StartSprites = {wheat};
    machine->OverSprites = {flour};
  }
  Node* Point(const char* name, float x) {
    Node* n = w.CreateNode(name, home);
    n->SetPosition({x, 0, 0});
    return n;
  }
  /// An item dropped from above the hopper, given time to settle.
  OrderContrl* Drop(const char* name, std::shared_ptr<Sprite> look, Vec2 size = {1, 1}) {
    OrderContrl* o = Thing({name, ObjType::food, {0, 1, 0}, size});
    o->mainRenderer()->sprite = std::move(look);
    o->SetVessels(false);
    Seconds(1.5f);
    return o;
  }
  int Display() { return machine->_Armature->GetSlot("wupin")->displayIndex(); }
};

// "food0" to "food10" select displays 0 to 10 with "dj"; every other name here, "food11" and
// "food7x" included, gets 11 with "dj_niunai". The picture settles the outcome separately:
// "food10" with the stone picture shows 10, yet returns as stone at x -3, while "apple" with the
// wheat picture leaves as flour at x -1.
TEST(Processmachine, TheItemsNameChoosesTheDisplayAndItsPictureAloneDecidesTheProcessing) {
  struct Case {
    const char* name;
    bool known;
    int display;
    const char* animation;
  } cases[] = {
      {"food7", true, 7, "dj"},         {"food7", false, 7, "dj"},
      {"food0", true, 0, "dj"},         {"food10", false, 10, "dj"},
      {"apple", true, 11, "dj_niunai"}, {"food11", false, 11, "dj_niunai"},
      {"food", false, 11, "dj_niunai"}, {"food7x", true, 11, "dj_niunai"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.known ? " known" : " unknown"));
    Mill m;
    m.Frames(1);
    EXPECT_EQ(m.Display(), 11);
    OrderContrl* item = m.Drop(c.name, c.known ? m.wheat : m.stone);
    ASSERT_EQ(item->node()->parent(), m.machine->node());
    m.machine->Made();
    m.Frames(1);
    EXPECT_TRUE(m.machine->IsMade);
    EXPECT_EQ(m.Display(), c.display);
    EXPECT_EQ(m.machine->_Armature->animation.lastAnimationName(), c.animation);
    EXPECT_EQ(m.machine->_Armature_2->animation.lastAnimationName(), "dj");
    EXPECT_FALSE(item->boxCollider()->enabled()) << "a travelling item cannot be taken";
    // Long enough for either trip to end, so the item has been released and the machine is idle
    // again.
    m.Seconds(4.2f);
    EXPECT_EQ(item->mainRenderer()->sprite, c.known ? m.flour : m.stone);
    EXPECT_NEAR(item->position().x, c.known ? -1 : -3, 1e-4);
    EXPECT_NE(item->node()->parent(), m.machine->node());
    EXPECT_TRUE(item->boxCollider() && item->boxCollider()->enabled());
    EXPECT_FALSE(m.machine->IsMade);
    EXPECT_EQ(m.machine->ChildOrder.get(), nullptr);
    EXPECT_EQ(m.Display(), 11);
    m.Seconds(2);
    EXPECT_NEAR(item->boxCollider()->bounds().min().y, Town::kGroundY, 0.05f)
        << "the released item drops to the ground";
  }
}

TEST(Processmachine, TapsOnAnEmptyOrWorkingMachineDoNothing) {
  Mill m;
  m.Frames(1);
  m.machine->Made();
  m.Frames(1);
  EXPECT_FALSE(m.machine->IsMade);
  // A null last state shows that no animation was started, neither by the first frame nor by the
  // tap.
  EXPECT_EQ(m.machine->_Armature->animation.lastState(), nullptr);

  OrderContrl* item = m.Drop("food3", m.wheat);
  m.machine->Made();
  m.Seconds(1.5f);
  m.machine->Made();  // a second trip would start over and take the processed item back
  m.Seconds(5);
  EXPECT_EQ(item->mainRenderer()->sprite, m.flour);
  EXPECT_NEAR(item->position().x, -1, 1e-4);
}

// The width limit is strict: 3 wide is refused by a machine 3 wide, and 3.5 gets in only when
// width is ignored. An occupied hopper refuses even an item that would fit.
TEST(Processmachine, TheHopperTakesOneItemNarrowerThanTheMachine) {
  struct Case {
    Vec2 size;
    bool ignoreWidth;
    bool secondItem;
    bool admitted;
  } cases[] = {
      {{1, 1}, false, false, true},     {{3, 1}, false, false, false},
      {{3.5f, 1}, false, false, false}, {{3.5f, 1}, true, false, true},
      {{1, 1}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << " wide, ignore width " << c.ignoreWidth
                                    << ", second " << c.secondItem);
    Mill m;
    m.machine->Lose_sight_of_Width = c.ignoreWidth;
    m.Frames(1);
    if (c.secondItem) m.Drop("first", m.wheat);
    OrderContrl* item = m.Drop("food1", m.wheat, c.size);
    EXPECT_EQ(item->node()->parent() == m.machine->node(), c.admitted);
    if (c.admitted) {
      EXPECT_EQ(m.machine->ChildOrder.get(), item);
      EXPECT_NEAR(item->boxCollider()->bounds().min().y, -3, 1e-3) << "settles on the hopper floor";
    }
  }
}

TEST(Processmachine, TheSquashedPartRecoversOnceAnUnknownItemIsBack) {
  Mill m;
  m.Frames(1);
  m.Drop("food2", m.stone);
  m.machine->Made();
  m.Seconds(3.9f);  // the item came back to the hopper's side at 2 s; the squash starts 1.5 s later
  EXPECT_LT(m.squash->localScale().y, 0.2f);
  // Now 4.6 s after Made() and about 1.1 s after the squash began, the part is back at full
  // height.
  m.Seconds(0.7f);
  EXPECT_NEAR(m.squash->localScale().y, 1, 1e-4);
}

TEST(Processmachine, TakingTheItemOutForgetsItAndAnEmptyMachineStopsWorking) {
  Mill m;
  m.Frames(1);
  OrderContrl* item = m.Drop("food4", m.wheat);
  // Set by hand without Made(), so no trip is running that could clear the flag at its end.
  m.machine->IsMade = true;
  item->SetNullParent();
  m.Frames(2);
  EXPECT_EQ(m.machine->ChildOrder.get(), nullptr);
  EXPECT_FALSE(m.machine->IsMade);
}

TEST(Processmachine, AMachineWithoutTravelPointsSaysSoAndGivesTheItemBack) {
  Mill m(false);
  m.Frames(1);
  OrderContrl* item = m.Drop("food5", m.wheat);
  m.machine->Made();
  // Even without a trip the item must leave the machine with its collider on, or it could not be
  // picked up again.
  m.Seconds(2);
  EXPECT_TRUE(m.log.Contains("travel points", LogLevel::Error));
  EXPECT_NE(item->node()->parent(), m.machine->node());
  EXPECT_FALSE(m.machine->IsMade);
  EXPECT_TRUE(item->boxCollider()->enabled());
}

}  // namespace
}  // namespace tt::test
