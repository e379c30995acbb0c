/*
 * Checks where SetVessels puts an object and how containers take, seat and evict what reaches
 * them. Placement compares the floors below the object, offers it to the nearest vessel, passes on
 * to the next if that one refuses, and falls back to the ground or to the object's own height. No
 * finger is involved: the tests call SetVessels or ComeIn directly. The parent changes within the
 * call while a fall takes time, so parents can be read at once and the resting place of a falling
 * object after Seconds. The table tests build a new Town for each row, which keeps the vessels of
 * one row out of the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Container_Ash_bin.h"
#include "core/Container_Desk.h"
#include "core/Container_Point.h"
#include "core/Container_basket.h"
#include "engine/tween/Tweens.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

constexpr float kGroundRestY = Town::kGroundY + 0.5f;  // a unit box resting on the ground

TEST(Placement, NestedVesselsTakeTheObjectIntoTheNearestFloorBelow) {
  Town t;
  // Centre -1.5 and height 5 put this floor at -4; the inner one, with centre -1 and height 2, has
  // its floor at -2. Both lie under the apple, and -2 is the nearer.
  auto* outer = t.Vessel<Container>("outer", {0, -1.5f}, {6, 5});
  outer->IsInfinite = true;
  auto* inner = t.Vessel<Container>("inner", {0, -1}, {2, 2});
  OrderContrl* o = t.Thing({"apple", ObjType::other, {0, 1}});
  o->SetVessels(false);
  t.Seconds(2);
  EXPECT_EQ(o->node()->parent(), inner->node());
  // The vessel is also remembered as the last parent, which later placements consult.
  EXPECT_EQ(o->lastParent(), inner->node());
  EXPECT_EQ(inner->ChildOrder.get(), o);
  // The box bottom rests on the inner floor, at the container's depth.
  EXPECT_NEAR(o->position().y, -2 + 0.5f, 1e-4);
  EXPECT_NEAR(o->position().z, inner->node()->position().z, 1e-4);
}

TEST(Placement, VesselOrGroundWhicheverFloorIsNearerAndTheGroundWinsATie) {
  struct Case {
    const char* what;
    float vesselFloor;
    bool intoVessel;
  } cases[] = {
      {"vessel floor above the ground line", -3, true},
      {"vessel floor level with the ground line", Town::kGroundY, false},
      {"vessel floor sunk below the ground line", -5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Town t;
    // With a height of 2, a centre one unit above vesselFloor puts the bottom exactly on it. The
    // ground line is at -4, so -3 wins, -4 is a tie and -5 loses.
    auto* vessel = t.Vessel<Container>("pit", {0, c.vesselFloor + 1}, {3, 2});
    OrderContrl* o = t.Thing({"apple", ObjType::other, {0, 1}});
    o->SetVessels(false);
    // The fall from y 1 to -3.5 is 4.5 units and takes the square root of 2.25, which is 1.5 s, so
    // 3 s covers every row.
    t.Seconds(3);
    if (c.intoVessel) {
      EXPECT_EQ(o->node()->parent(), vessel->node());
      EXPECT_NEAR(o->position().y, c.vesselFloor + 0.5f, 1e-4);
    } else {
      EXPECT_EQ(o->node()->parent(), t.groundNode);
      EXPECT_NEAR(o->position().y, kGroundRestY, 1e-4);
    }
  }
}

TEST(Placement, FallOntoTheGroundBouncesForTheSquareRootOfHalfTheHeight) {
  Town t;
  // From 4.5 down to the resting height of -3.5 is 8 units; half of that is 4, and its square root
  // gives the 2 s.
  OrderContrl* o = t.Thing({"apple", ObjType::other, {2, 4.5f}});  // falls 8 units: 2 s
  o->SetVessels(false);
  // The parent is already the ground when the fall starts, not when it ends.
  EXPECT_EQ(o->node()->parent(), t.groundNode);
  EXPECT_EQ(o->lastParent(), t.groundNode);
  // Depth of the ground height, set before the fall: 1 - |-4 - 5.4| / 10.
  EXPECT_NEAR(o->position().z, 0.06f, 1e-5);
  // The two waits bracket the duration: at 1.9 s the object is still off its resting height, at
  // 2.05 s it has arrived.
  t.Seconds(1.9f);
  EXPECT_GT(std::fabs(o->position().y - kGroundRestY), 1e-3);
  t.Seconds(0.15f);
  EXPECT_NEAR(o->position().y, kGroundRestY, 1e-4);
  EXPECT_NEAR(o->position().x, 2, 1e-5);
}

TEST(Placement, WithoutGroundBelowAnObjectGoesIntoAVesselOrStaysAtItsHeight) {
  Town t;  // the ground line ends at x = 9
  // Spans x 10 to 12, wholly past the end of the ground line, so the vessel is the one floor below
  // the first object.
  auto* vessel = t.Vessel<Container>("crate", {11, -2}, {2, 2});
  OrderContrl* over = t.Thing({"over", ObjType::other, {11, 1}});
  OrderContrl* beside = t.Thing({"beside", ObjType::other, {-9.3f, 2}});
  OrderContrl* under = t.Thing({"under", ObjType::other, {0, -5}});  // below the line
  for (OrderContrl* o : {over, beside, under}) o->SetVessels(false);
  t.Seconds(2);
  EXPECT_EQ(over->node()->parent(), vessel->node());
  EXPECT_NEAR(beside->position().y, 2, 1e-5);
  // The depth comes from the height of the object's bottom: 2 minus half a unit is 1.5.
  EXPECT_NEAR(beside->position().z, OrderContrl::SortingOrder({0, 1.5f}), 1e-5);
  EXPECT_NEAR(under->position().y, -5, 1e-5);
  // An object below the line is not raised to it. It keeps its height but still becomes a child of
  // the ground node.
  EXPECT_EQ(under->node()->parent(), t.groundNode);
}

TEST(Placement, VesselFlagsAdmitKinds) {
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*mark)(OrderContrl&);
    ObjType kind;
    bool admitted;
  } cases[] = {
      {"seed vessel takes a seed", [](OrderContrl& v) { v.OnlySeed = true; }, ObjType::seed, true},
      {"seed vessel refuses food", [](OrderContrl& v) { v.OnlySeed = true; }, ObjType::food, false},
      {"character vessel takes a character", [](OrderContrl& v) { v.OnlyHuman = true; },
       ObjType::human, true},
      {"character vessel refuses a plain thing", [](OrderContrl& v) { v.OnlyHuman = true; },
       ObjType::other, false},
      {"no-character vessel refuses a character",
       [](OrderContrl& v) { v.OnlyHumanCantComeIn = true; }, ObjType::human, false},
      {"no-character vessel takes a plain thing",
       [](OrderContrl& v) { v.OnlyHumanCantComeIn = true; }, ObjType::other, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Town t;
    auto* vessel = t.Vessel<Container>("bed", {0, -2}, {3, 2});
    // Kinds are also checked against this list. Adding the seed kind keeps the list from turning
    // the seed away, so that row depends on the flag.
    vessel->ComeIntypes.push_back(ObjType::seed);
    // The flags sit on the vessel's own placeable component, not on the Container.
    c.mark(*vessel->MyselfOrder);
    OrderContrl* o =
        c.kind == ObjType::human ? t.Character({0, 1}) : t.Thing({"thing", c.kind, {0, 1}});
    o->SetVessels(false);
    // One comparison serves both outcomes: admitted rows need the vessel as parent, refused rows
    // need something else.
    EXPECT_EQ(o->node()->parent() == vessel->node(), c.admitted);
  }
}

TEST(Placement, ARefusingVesselIsNotOfferedAgainAndCantComeInSkipsVessels) {
  Town t;
  auto* inner = t.Vessel<Container>("inner", {0, -1}, {2, 2});
  // The ball is of another kind, so the inner vessel refuses it although its floor at -2 is nearer
  // than the outer floor at -3.5.
  inner->ComeIntypes = {ObjType::food};
  auto* outer = t.Vessel<Container>("outer", {0, -2}, {5, 3});
  OrderContrl* o = t.Thing({"ball", ObjType::other, {0, 1}});
  o->SetVessels(false);
  EXPECT_EQ(o->node()->parent(), outer->node());
  EXPECT_TRUE(o->InLastParents(inner->node()));
  // The first placement ends in the refusal and the second reaches the outer vessel. The refusing
  // vessel is remembered as a last parent, without which it would be chosen again as the nearest.
  EXPECT_EQ(o->placementsSinceLift(), 2);

  // Food is a kind that the inner vessel accepts, so the flag is what sends this thing to the
  // ground.
  OrderContrl* shy =
      t.Thing({"shy", ObjType::food, {0, 1}}, [](OrderContrl& s) { s.CantComeIn = true; });
  shy->SetVessels(false);
  EXPECT_EQ(shy->node()->parent(), t.groundNode);
}

TEST(Placement, ChicksAndDontComeInThingsAreNeverOfferedToHands) {
  struct Case {
    ObjType kind;
    bool taken;
  } cases[] = {{ObjType::other, true}, {ObjType::animals, false}, {ObjType::DontComeIn, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Town t;
    OrderContrl* cat = t.Character({0, 0});
    Node* hand = t.w.CreateNode("zuoshou", cat->node());
    hand->SetPosition({0.5f, 0.5f, 0});
    // The sprite gives the hand an area: 0.3 to 0.7 on both axes. The thing spans 0.25 to 0.55 and
    // overlaps it.
    hand->AddComponent<SpriteRenderer>()->sprite = test::BlankSprite(0.4f, 0.4f);
    t.Frames(1);
    OrderContrl* o = t.Thing({"thing", c.kind, {0.4f, 0.4f}, {0.3f, 0.3f}});
    o->SetVessels(false);
    EXPECT_EQ(o->node()->parent() == hand, c.taken);
    // The hand's node and the character's slot must agree; a thing parented to the hand but absent
    // from the slot would be only half held.
    EXPECT_EQ(cat->Held(HoldSlot::leftHand) == o, c.taken);
  }
}

TEST(Placement, TheTenthPlacementSinceALiftGoesToTheGround) {
  Town t;
  t.Vessel<Container>("crate", {0, -2}, {3, 2});
  // Nine placements away from the crate, which is then never offered the ball.
  OrderContrl* o = t.Thing({"ball", ObjType::other, {6, 1}});
  // The crate spans x -1.5 to 1.5, so at x 6 these calls add to the count without the crate
  // entering the ball's memory.
  for (int i = 0; i < 9; ++i) o->SetVessels(false);
  // Now the ball is over a crate that would take it, and the count alone decides for the ground.
  // The depth is kept as it was.
  o->SetPosition({0, 1, o->position().z});
  o->SetVessels(false);
  EXPECT_EQ(o->node()->parent(), t.groundNode);
}

TEST(Placement, SwitchedOffOrInactiveVesselsAreNeverCandidates) {
  // A switched-off collider measures as an empty box at the origin, which an edge-inclusive
  // test at x 0 contains: the seat and the bin have no width test to stop it either.
  struct Case {
    const char* what;
    void (*off)(Container& vessel);
  } cases[] = {
      {"collider switched off", [](Container& v) { v.collider2d->SetEnabled(false); }},
      {"vessel inactive", [](Container& v) { v.node()->SetActive(false); }},
      {"its place inactive", [](Container& v) { v.node()->parent()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Town t;
    Node* room = t.w.CreateNode("room", t.home);
    // The floors are at -3 and -3.5, both above the ground line at -4. Either vessel would win
    // over the ground if it were still a candidate.
    Container* vessels[] = {t.Vessel<Container_Point>("seat", {0, -2}, {2, 2}, room),
                            t.Vessel<Container_Ash_bin>("bin", {0, -2.5f}, {2, 2}, room)};
    for (Container* v : vessels) c.off(*v);
    OrderContrl* o = t.Thing({"ball", ObjType::food, {0, 1}});
    o->SetVessels(false);
    t.Seconds(3);
    EXPECT_EQ(o->node()->parent(), t.groundNode);
    EXPECT_NEAR(o->position().y, kGroundRestY, 1e-4);
  }
}

TEST(Containers, TakingAThingStopsWhatWasStillMovingIt) {
  // The thing is still sinking into a basket, or still sliding, when another container
  // takes it: the old move must not go on in the new container's space.
  using Move = OrderContrl::PutMove;
  struct Case {
    const char* what;
    // Starts a move 40 units down that the thing keeps; the answer tells whether it runs.
    std::function<bool()> (*start)(Town& t, OrderContrl& o);
  } moves[] = {{"settling",
                [](Town&, OrderContrl& o) -> std::function<bool()> {
                  // The handle is captured by value, so the returned function can still ask about
                  // the move after this local is gone.
                  Tween old = o.SnapTo(o.position() + Vec3{0, -40, 0}, 5);
                  return [old] { return old.IsActive(); };
                }},
               {"put on",
                [](Town&, OrderContrl& o) -> std::function<bool()> {
                  // The second of its put moves, as a hand's shrinking is.
                  o.PutOn({{Move::Kind::scale, o.localScale()},
                           {Move::Kind::localMove, o.localPosition() + Vec3{0, -40, 0}}},
                          5);
                  return [&o] { return o.puttingOn(); };
                }},
               {"sliding off a cliff", [](Town& t, OrderContrl& o) -> std::function<bool()> {
                  // Beside the container, which placement would choose over the cliff.
                  OrderContrl* cliff = t.Thing(
                      {"cliff", ObjType::cliff, {6, -1.4f}, {2, 2}, nullptr, false, true, false});
                  // Two child nodes below the cliff, at y -41.4 and -42.4, give the slide
                  // somewhere far down to go.
                  for (int i = 0; i < 2; ++i)
                    t.w.CreateNode("land", cliff->node())->SetPosition({6, -41.4f - i, 0});
                  // The object visits the cliff just to start a slide there. Being put back by
                  // SetPosition does not end the slide, so it is still running when the container
                  // takes the object.
                  const Vec3 at = o.position();
                  o.SetPosition({6, at.y, at.z});
                  o.SetVessels(false);
                  EXPECT_TRUE(o.slidingOffCliff());
                  o.SetPosition(at);
                  return [&o] { return o.slidingOffCliff(); };
                }}};
  for (const Case& m : moves) {
    // Every move meets every container kind, twelve towns in all, because stopping the old move
    // must hold for each kind of ComeIn.
    for (int kind = 0; kind < 4; ++kind) {
      SCOPED_TRACE(std::string(m.what) + " into container kind " + std::to_string(kind));
      Town t;
      Container* vessel =
          kind == 0   ? t.Vessel<Container>("crate", {0, -2}, {3, 2})
          : kind == 1 ? static_cast<Container*>(t.Vessel<Container_Desk>("desk", {0, -2}, {3, 2}))
          : kind == 2 ? static_cast<Container*>(t.Vessel<Container_Point>("seat", {0, -2}, {3, 2}))
                      : t.Vessel<Container_basket>("basket", {0, -2}, {3, 2});
      OrderContrl* o = t.Thing({"ball", ObjType::food, {0, -1.4f}});
      std::function<bool()> moving = m.start(t, *o);
      // Lets the old move take a step, so that it is under way and not merely created when it is
      // interrupted.
      t.Frames(1);
      // Called directly, so the container under test takes the object whatever placement would
      // have chosen.
      vessel->ComeIn(nullptr, o);
      ASSERT_EQ(o->node()->parent(), vessel->node());
      EXPECT_FALSE(moving());
      t.Seconds(1);
      // The vessel's floor is at -3. A move still heading 40 units down would take the object past
      // this limit.
      EXPECT_GT(o->position().y, -3.5f) << "carried on by the old move";
    }
  }
}

TEST(Containers, AFullBasketEvictsItsObjectWhichDoesNotComeBack) {
  Town t;
  auto* basket = t.Vessel<Container_basket>("basket", {0, -2}, {3, 2});
  OrderContrl* first = t.Thing({"first", ObjType::food, {0, 1}});
  OrderContrl* second = t.Thing({"second", ObjType::food, {0.5f, 1}});
  first->SetVessels(false);
  t.Seconds(2);
  ASSERT_EQ(first->node()->parent(), basket->node());
  // The object's top sits on the rim; it shows only inside the basket's mask.
  EXPECT_NEAR(first->position().y, -1 - 0.5f, 1e-4);
  EXPECT_EQ(first->mainRenderer()->maskInteraction, MaskInteraction::VisibleInsideMask);
  // The basket holds one object, so the second arrival pushes the first out. The first is placed
  // anew from right above the basket, and must pass it by and fall to the ground.
  second->SetVessels(false);
  t.Seconds(3);
  EXPECT_EQ(second->node()->parent(), basket->node());
  EXPECT_EQ(basket->ChildOrder.get(), second);
  EXPECT_EQ(first->node()->parent(), t.groundNode);
  // Leaving the basket must undo the masking, or the object would be invisible on the ground,
  // outside the mask.
  EXPECT_EQ(first->mainRenderer()->maskInteraction, MaskInteraction::None);
  EXPECT_NEAR(first->position().y, kGroundRestY, 1e-4);
  // One went out and one came in, so the count must not have grown to 2.
  EXPECT_EQ(basket->NowCount, 1);
}

TEST(Containers, EveryChildCountsTowardsCapacity) {
  Town t;
  auto* crate = t.Vessel<Container>("crate", {0, -2}, {3, 2});
  t.w.CreateNode("decoration", crate->node());
  // Makes the crate count its children after the plain node was added. That node has no placeable
  // component and still counts: 1 now, 2 with the ball.
  crate->StepWithCount();
  OrderContrl* o = t.Thing({"ball", ObjType::other, {0, 1}});
  o->SetVessels(false);
  EXPECT_EQ(o->node()->parent(), crate->node());
  EXPECT_EQ(crate->NowCount, 2);
  OrderContrl* next = t.Thing({"next", ObjType::other, {0, 1}});
  next->SetVessels(false);
  // Already full before the first arrived, yet nothing was there to evict; now the first goes.
  EXPECT_EQ(o->node()->parent(), t.groundNode);
}

TEST(Containers, WidthTest) {
  struct Case {
    const char* what;
    float width;
    bool ignoreWidth;
    bool accepted;
  } cases[] = {
      {"narrower", 2.9f, false, true},
      {"exactly as wide", 3, false, false},
      {"exactly as wide, widths ignored", 3, true, true},
      {"wider, widths ignored", 4, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Town t;
    auto* crate = t.Vessel<Container>("crate", {0, -2}, {3, 2});
    crate->Lose_sight_of_Width = c.ignoreWidth;
    OrderContrl* o = t.Thing({"board", ObjType::other, {0, 1}, {c.width, 1}});
    o->SetVessels(false);
    EXPECT_EQ(o->node()->parent() == crate->node(), c.accepted);
  }
}

TEST(Containers, ADeskKeepsObjectsOverItAndRefusesOnesBesideIt) {
  Town t;
  auto* desk = t.Vessel<Container_Desk>("desk", {0, -2}, {4, 2});
  // With widths ignored, the plank of width 5 further down can be refused for the position of its
  // corners and not for its size.
  desk->Lose_sight_of_Width = true;
  OrderContrl* cup = t.Thing({"cup", ObjType::other, {0.5f, -1}});
  cup->SetVessels(false);
  EXPECT_EQ(cup->node()->parent(), desk->node());
  EXPECT_NEAR(cup->position().x, 0.5f, 1e-5);
  // The desk's top is at y -1, inside the cup's height. The cup stays where it was let go and is
  // not moved to the top or to the floor.
  EXPECT_NEAR(cup->position().y, -1, 1e-5);
  // The cup's bottom is at -1.5; a twentieth of that, less one, gives a depth of -1.075.
  EXPECT_NEAR(cup->position().z, -1.5f / 20 - 1, 1e-5);
  // Leaves room for more than the cup, so the plank is not turned away or swapped in because the
  // desk is full.
  desk->MaxCount = 5;
  // Overlapping the desk, but both bottom corners lie beyond its ends.
  OrderContrl* plank = t.Thing({"plank", ObjType::other, {0, -1}, {5, 1}});
  plank->SetVessels(false);
  EXPECT_EQ(plank->node()->parent(), t.groundNode);
  EXPECT_TRUE(plank->InLastParents(desk->node()));
}

TEST(Containers, APointSnapsOneObjectAndSeatsAuthoredChildren) {
  Town t;
  auto* seat = t.Vessel<Container_Point>("seat", {3, -2}, {2, 2});
  // Authored 0.2 off the seat's centre on both axes, so that the snap to x 3 and to the floor at
  // -3 can be seen.
  OrderContrl* authored = t.Thing({"doll", ObjType::other, {3.2f, -1.8f}, {1, 1}, seat->node()});
  t.Frames(1);  // the seat's first frame offers it its child
  t.Seconds(0.2f);
  EXPECT_EQ(seat->ChildOrder.get(), authored);
  EXPECT_NEAR(authored->position().x, 3, 1e-4);
  EXPECT_NEAR(authored->position().y, -3 + 0.5f, 1e-4);
  // A second object takes the seat; the first is moved out to the location root and placed.
  OrderContrl* o = t.Thing({"ball", ObjType::other, {3, 1}});
  o->SetVessels(false);
  t.Seconds(2);
  EXPECT_EQ(o->node()->parent(), seat->node());
  EXPECT_EQ(authored->node()->parent(), t.groundNode);
}

TEST(Containers, AMissingObjectIsReportedAndNothingHappens) {
  Town t;
  auto* crate = t.Vessel<Container>("crate", {0, -2}, {3, 2});
  // A null object must be reported and leave the crate as it was, not be dereferenced.
  crate->ComeIn(nullptr, nullptr);
  EXPECT_TRUE(t.log.Contains("出现未知重大问题", LogLevel::Error));
  EXPECT_EQ(crate->node()->childCount(), 0);
}

}  // namespace
}  // namespace tt
