/*
 * Drives the home oven, bee clock and chair through clicks, drops and finger input, then reads the
 * scene state they leave behind. Each fixture adds one machine to a fresh town, and the oven and
 * clock get a template lambda that builds plain nodes and records what it made. The tests
 * alternate an action with a stretch of simulated time, since falling, baking, releasing bees and
 * dragging need frames to show a result. Several tests repeat an action at a moment when it must
 * have no effect.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/render/SortingGroup.h"
#include "environment/ambient/Bees.h"
#include "locations/home/ChairMove.h"
#include "locations/home/Clock.h"
#include "locations/home/Oven.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

/// An oven standing on the ground line with its door pictures, fire and progress bar
/// beside it (its own children are what it bakes), and a steam template.
struct Kitchen : Town {
  Oven* oven;
  Node *openDoor, *closedDoor, *fire, *bar;
  // Counts template calls, so a bake that makes no new steam can be told from one that replaces
  // the old puff.
  int steamMade = 0;

  Kitchen() {
    oven = Vessel<Oven>("oven", {0, -2}, {3, 2});
    World::BuildScope scope(w);
    openDoor = w.CreateNode("open", home);
    closedDoor = w.CreateNode("closed", home);
    fire = w.CreateNode("fire", home);
    bar = w.CreateNode("bar", home);
    // Starts shut and cold, so the first OnClick opens the door and the second closes it.
    openDoor->SetActive(false);
    fire->SetActive(false);
    oven->Open_Door = openDoor, oven->Close_Door = closedDoor;
    oven->Fire = fire, oven->progress_bar = bar;
    oven->Template = [this](Vec3 at, Quat, Node* parent) {
      ++steamMade;
      // The bake test looks this node up as "steam" under the food, so it relies on the oven
      // renaming what the template returns.
      Node* steam = w.CreateNode("puff", parent);
      // The raised start makes the later check for a zero local position mean something: the oven
      // has to move the puff there.
      steam->SetPosition(at + Vec3{0, 1, 0});
      return steam;
    };
  }
  OrderContrl* Drop(const char* name) {
    // Whatever the name, the kind is food, so the drink case differs from the pizza only by its
    // name.
    OrderContrl* o = Thing({name, ObjType::food, {0, 1}, {0.8f, 0.6f}});
    o->SetVessels(false);
    // Long enough for the thing either to settle in the oven or to fall past it to the ground.
    Seconds(3);
    return o;
  }
};

TEST(HomeOven, TakesFoodOnlyWithItsDoorOpenAndNeverADrink) {
  struct Case {
    const char* what;
    const char* name;
    bool doorOpen;
    bool taken;
  } cases[] = {
      {"food, door open", "pizza", true, true},
      {"food, door closed", "pizza", false, false},
      {"a drink, door open", "yinliao_1", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new kitchen for each case keeps the door state and the oven's child from carrying over.
    Kitchen t;
    if (c.doorOpen) t.oven->OnClick();
    OrderContrl* o = t.Drop(c.name);
    if (c.taken) {
      EXPECT_EQ(o->node()->parent(), t.oven->node());
      EXPECT_EQ(t.oven->ChildOrder.get(), o);
      EXPECT_EQ(o->mainRenderer()->maskInteraction, MaskInteraction::VisibleOutsideMask);
    } else {
      // Sent on to the ground below rather than offered to the oven again.
      EXPECT_EQ(o->node()->parent(), t.groundNode);
      EXPECT_EQ(t.oven->ChildOrder.get(), nullptr);
      // The thing is 0.6 high, so resting on the ground puts its centre 0.3 above it.
      EXPECT_NEAR(o->position().y, Town::kGroundY + 0.3f, 1e-3f);
    }
  }
}

TEST(HomeOven, ClosingTheDoorBakesWhatIsInsideOnce) {
  Kitchen t;
  t.oven->OnClick();
  OrderContrl* pizza = t.Drop("pizza");
  ASSERT_EQ(pizza->node()->parent(), t.oven->node());
  t.oven->OnClick();  // closes and bakes
  EXPECT_TRUE(t.closedDoor->activeSelf());
  EXPECT_FALSE(t.openDoor->activeSelf());
  EXPECT_TRUE(t.fire->activeSelf());
  Node* steam = pizza->node()->Find("steam");
  ASSERT_NE(steam, nullptr);
  // The bar is partly grown at 1 s and full at 2.05 s, with the fire out, so the bake must end
  // between the two.
  t.Seconds(1);
  EXPECT_GT(t.bar->localScale().x, 0.3f);
  EXPECT_LT(t.bar->localScale().x, 0.99f);
  t.Seconds(1.05f);
  EXPECT_FALSE(t.fire->activeSelf());
  EXPECT_NEAR(t.bar->localScale().x, 1, 1e-4f);
  EXPECT_EQ(steam->localPosition(), Vec3::zero());
  // Asserted first because two null pointers would compare equal and let the next check pass.
  ASSERT_TRUE(pizza->sortingGroup());
  EXPECT_EQ(pizza->sortingGroup(), pizza->node()->GetComponent<SortingGroup>());

  t.oven->OnClick();
  t.oven->OnClick();  // a second bake of the baked pizza
  EXPECT_EQ(t.steamMade, 1);
  // Longer than the first bake, which had put its fire out by 2.05 s; a fire still lit now has no
  // bake running that would end it.
  t.Seconds(3);
  EXPECT_TRUE(t.fire->activeSelf()) << "nothing to bake: the fire stays lit";
}

// Unlike an oven holding a baked pizza, one with no child does not even light its fire on closing.
TEST(HomeOven, AnEmptyOvenOnlyOpensAndCloses) {
  Kitchen t;
  t.oven->OnClick();
  t.oven->OnClick();
  EXPECT_FALSE(t.fire->activeSelf());
  EXPECT_EQ(t.steamMade, 0);
}

/// A bee clock high on the wall; its bees have two looks.
struct BeeClockWall : Town {
  Clock* clock;
  // Bees tapped away are not removed from this list, so its size is the total released, while
  // clock->count follows the ones still flying.
  std::vector<Ref<Node>> bees;
  BeeClockWall() {
    World::BuildScope scope(w);
    Node* n = w.CreateNode("clock", home);
    n->SetPosition({6, 3, 0});
    clock = n->AddComponent<Clock>();
    clock->Template = [this](Vec3 at, Quat, Node* parent) {
      World::BuildScope inner(w);
      Node* bee = w.CreateNode("bee", parent);
      bee->SetPosition(at);
      // Child order matters: the test uses clock->index as a child number and 1 - index as the
      // other look, which needs exactly two children.
      w.CreateNode("look0", bee);
      w.CreateNode("look1", bee);
      bee->AddComponent<Bees>();
      bees.push_back(bee);
      return bee;
    };
  }
};

TEST(HomeBeeClock, ReleasesTenBeesThenWaitsUntilEveryOneIsTappedAway) {
  // A fixed seed makes the engine's random numbers repeat from run to run.
  Random::Seed(11);
  BeeClockWall t;
  t.clock->OnClick();
  t.Seconds(0.1f);
  EXPECT_EQ(t.clock->count, 1);
  // This click must not start a second batch: five seconds later there are 10 bees, not 20.
  t.clock->OnClick();  // mid-release
  t.Seconds(5);
  ASSERT_EQ(t.bees.size(), 10u);
  EXPECT_EQ(t.clock->count, 10);
  for (auto& bee : t.bees) {
    EXPECT_EQ(bee->parent(), t.home);
    const Vec3 at = bee->position();
    EXPECT_EQ(at.x, std::round(at.x));
    EXPECT_GE(at.x, -7);
    EXPECT_LE(at.x, 1);
    EXPECT_GE(at.y, -3);
    EXPECT_LE(at.y, 4.5f);
    EXPECT_GE(bee->localScale().x, 0.7f);
    EXPECT_LE(bee->localScale().x, 1.2f);
    // The whole batch is compared with one index, so all ten bees must wear the same look.
    EXPECT_EQ(bee->GetChild(t.clock->index)->activeSelf(), true);
    EXPECT_EQ(bee->GetChild(1 - t.clock->index)->activeSelf(), false);
  }
  // Taps all but the last bee. Writing i + 1 < size avoids the unsigned wrap that size - 1 would
  // give on an empty list.
  for (size_t i = 0; i + 1 < t.bees.size(); ++i) t.bees[i]->GetComponent<Bees>()->OnClick();
  t.Frames(1);
  t.clock->OnClick();  // one bee still flies
  t.Seconds(1);
  EXPECT_EQ(t.bees.size(), 10u);
  // Only this last tap brings count to 0, and that lets the next click release ten more.
  t.bees.back()->GetComponent<Bees>()->OnClick();
  t.Frames(1);
  EXPECT_EQ(t.clock->count, 0);
  t.clock->OnClick();
  t.Seconds(4);
  EXPECT_EQ(t.bees.size(), 20u);
}

TEST(HomeBeeClock, WithoutABeeTemplateItSaysSoAndReleasesNothing) {
  BeeClockWall t;
  t.clock->Template = nullptr;
  t.clock->OnClick();
  t.Seconds(1);
  // Exactly one error after a full second: the complaint is not repeated for each bee that could
  // not be made.
  EXPECT_EQ(t.log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(t.log.Contains("bee template", LogLevel::Error));
  // A count left above 0 would look like bees still flying and block later clicks.
  EXPECT_EQ(t.clock->count, 0);
}

/// A chair standing at x 5 on the fixture town.
struct Chair : Town {
  Node* chair;
  Chair() {
    World::BuildScope scope(w);
    chair = w.CreateNode("chair", home);
    chair->SetPosition({5, -2, 0.3f});
    // Around x 5, y -2 this box reaches from x 4.5 to 5.5 and y -2.75 to -1.25, so presses at x 5
    // and 5.2 both land on it.
    chair->AddComponent<BoxCollider>()->size = {1, 1.5f, 0.2f};
    chair->AddComponent<ChairMove>();
  }
};

TEST(HomeChair, SlidesWithItsFingerBetweenTwoAndEight) {
  Chair t;
  Node* chair = t.chair;
  t.Frames(1);
  t.input().PressFinger(4, t.Screen({5, -2}));
  t.Frames(1);
  EXPECT_TRUE(ModelDrag::haveClick);
  // 7.5 is followed as it is, 9.5 stops at 8, 1 stops at 2, and 3.25 shows that a chair held at
  // its limit still follows afterwards. The finger moves at y 0, yet the chair must keep its y of
  // -2.
  for (float x : {7.5f, 9.5f, 1.0f, 3.25f}) {
    t.input().MoveFinger(4, t.Screen({x, 0}));
    t.Frames(1);
    EXPECT_NEAR(chair->position().x, std::clamp(x, 2.0f, 8.0f), 1e-3f) << x;
    EXPECT_NEAR(chair->position().y, -2, 1e-5f);
  }
  t.input().ReleaseFinger(4, t.Screen({3.25f, 0}));
  t.Frames(1);
  EXPECT_FALSE(ModelDrag::haveClick);
  // The mouse dragging elsewhere is not the chair's finger.
  t.input().PressMouse(t.Screen({-5, 0}));
  t.Frames(1);
  t.input().MoveMouse(t.Screen({6, 0}));
  t.Frames(1);
  // 6 lies within the chair's range, so a chair that followed the mouse would stand there instead
  // of at 3.25.
  EXPECT_NEAR(chair->position().x, 3.25f, 1e-3f);
}

// A second finger on the held chair neither takes it over nor moves it; a cancelled finger
// lets it go like a lifted one, for the next finger to take.
TEST(HomeChair, StaysWithTheFingerThatTookItUntilThatFingerLetsGo) {
  Chair t;
  t.Frames(1);
  t.input().PressFinger(1, t.Screen({5, -2}));
  t.Frames(1);
  // Still inside the chair's box, so this finger really touches the chair and is turned down only
  // because another one holds it.
  t.input().PressFinger(2, t.Screen({5.2f, -2}));
  t.Frames(1);
  t.input().MoveFinger(2, t.Screen({7, -2}));
  t.Frames(1);
  EXPECT_NEAR(t.chair->position().x, 5, 1e-3f) << "the second finger moves nothing";
  t.input().MoveFinger(1, t.Screen({3, -2}));
  t.Frames(1);
  EXPECT_NEAR(t.chair->position().x, 3, 1e-3f) << "the first finger still has it";
  t.input().ReleaseFinger(2, t.Screen({7, -2}));
  t.Frames(1);
  t.input().MoveFinger(1, t.Screen({4, -2}));
  t.Frames(1);
  EXPECT_NEAR(t.chair->position().x, 4, 1e-3f) << "the other finger's lift lets nothing go";
  t.input().CancelFinger(1);
  t.Frames(1);
  EXPECT_FALSE(ModelDrag::haveClick);
  // The chair was left at x 4, so the new finger has to press there to hit it.
  t.input().PressFinger(3, t.Screen({4, -2}));
  t.Frames(1);
  t.input().MoveFinger(3, t.Screen({6.5f, -2}));
  t.Frames(1);
  EXPECT_NEAR(t.chair->position().x, 6.5f, 1e-3f) << "free again after the cancel";
}

}  // namespace
}  // namespace tt
