/*
 * Checks which birds a henhouse lets in, how it swaps one occupant for another, and when it is
 * free for another egg. Coop builds the house inside a small town, and Bird puts a thing above it.
 * The tests run a frame, call SetVessels(false) on the bird, then wait before reading its parent
 * and the house's ChildOrder. The egg test uses no bird and fires the drag's BeginEvent by hand.
 */
#include <gtest/gtest.h>

#include "core/ModelDrag.h"
#include "locations/barn/Henhouse.h"
#include "locations/barn/egg.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

struct Coop : Town {
  Henhouse* house;
  Coop() {
    house = Vessel<Henhouse>("henhouse", {0, -2, 0.5f}, {2, 2});
    house->ComeIntypes = {ObjType::animals};
    house->Lose_sight_of_Width = true;
  }
  OrderContrl* Bird(const char* name, Vec3 at = {0, 1, 0}, ObjType kind = ObjType::animals) {
    return Thing({name, kind, at, {0.8f, 0.8f}});
  }
};

// Both name and kind must fit: "hen" is an animal yet refused, and "muji" is refused as food. A
// "(Clone)" suffix does no harm.
TEST(Henhouse, TakesHensAndRoostersOnlyAndMovesThemToItsMiddle) {
  struct Case {
    const char* name;
    ObjType kind;
    bool taken;
  } cases[] = {
      {"muji", ObjType::animals, true},
      {"gongji(Clone)", ObjType::animals, true},
      {"hen", ObjType::animals, false},
      {"muji", ObjType::food, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh house for each case, so a bird taken earlier cannot affect the next result.
    Coop t;
    t.Frames(1);
    OrderContrl* bird = t.Bird(c.name, {0.4f, 1, 0}, c.kind);
    bird->SetVessels(false);
    t.Seconds(0.2f);
    EXPECT_EQ(bird->node()->parent() == t.house->node(), c.taken);
    if (c.taken) {
      EXPECT_EQ(t.house->ChildOrder.get(), bird);
      EXPECT_NEAR(PlaneDistance(bird->position(), t.house->node()->position()), 0, 1e-4);
    }
  }
}

TEST(Henhouse, ANewBirdSendsTheOneInsideOut) {
  Coop t;
  t.Frames(1);
  OrderContrl* first = t.Bird("muji");
  first->SetVessels(false);
  t.Seconds(0.2f);
  OrderContrl* second = t.Bird("gongji", {0.3f, 1, 0});
  second->SetVessels(false);
  t.Seconds(2);
  EXPECT_EQ(second->node()->parent(), t.house->node());
  EXPECT_EQ(t.house->ChildOrder.get(), second);
  EXPECT_NE(first->node()->parent(), t.house->node());
}

TEST(Eggs, OnlyTheFirstPickUpFreesTheHenHouseToLayAgain) {
  Coop t;
  OrderContrl* laid = t.Thing({"Egg", ObjType::other, {3, 0, 0}, {0.4f, 0.5f}});
  egg* e;
  {
    World::BuildScope scope(t.w);
    e = laid->node()->AddComponent<egg>();
  }
  e->henhouse = t.house;
  t.house->haveEgg = true;
  t.Frames(1);
  laid->drag()->BeginEvent.Invoke();
  EXPECT_FALSE(t.house->haveEgg);
  EXPECT_TRUE(e->Click);
  // Raised again by hand, so a second pick-up that still cleared the flag would show.
  t.house->haveEgg = true;  // the hen has laid the next one
  laid->drag()->BeginEvent.Invoke();
  EXPECT_TRUE(t.house->haveEgg);
}

}  // namespace
}  // namespace tt::test
