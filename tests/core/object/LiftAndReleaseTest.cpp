/*
 * Drives fingers through presses, moves and lifts, and checks how a touched object is picked up,
 * carried and placed. The tests queue one input call and then run frames, because the objects
 * respond as the frame loop steps; two input calls without a frame between them would not show the
 * state in between. A carried object hangs under the town's home node, and a placed one under the
 * ground node or a vessel, so its parent tells the two states apart. Seconds then lets falls and
 * scale changes run out before positions and sizes are read.
 */
#include <gtest/gtest.h>

#include "core/Container.h"
#include "core/FittedRow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SortingGroup.h"
#include "services/sound/SoundPool.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

// A town whose sound pool holds 22 silent clips, as the scene switcher registers them.
struct PlayTown : Town {
  // Borrowed from the singleton and not freed here.
  SoundPool* pool;
  PlayTown() {
    pool = SoundPool::GetInstance();
    // The names run from clip0 to clip21 in the order of registration, so the indexes 15 to 18
    // that a test asks about lie within the pool.
    for (int i = 0; i < 22; ++i)
      pool->AddSound(AudioClip::CreateSilent("clip" + std::to_string(i), 1));
    Frames(1);
  }
  // The three helpers take world points and turn them into screen points, so a test can name the
  // spot where an object stands.
  void Press(int finger, Vec2 world) { input().PressFinger(finger, Screen(world)); }
  void MoveTo(int finger, Vec2 world) { input().MoveFinger(finger, Screen(world)); }
  void Lift(int finger, Vec2 world) { input().ReleaseFinger(finger, Screen(world)); }
};

TEST(LiftAndRelease, AFingerLiftsTheObjectAndItsReleasePlacesIt) {
  PlayTown t;
  OrderContrl* o = t.Thing({"pear", ObjType::other, {0, 2}});
  SortingGroup* group = o->SortAsOnePicture();
  // A bare child node, there to show that the carried layer reaches the object's descendants and
  // is taken back from them too.
  Node* leaf = t.w.CreateNode("leaf", o->node());
  t.Frames(1);
  t.Press(1, {0, 2});
  t.Frames(1);
  EXPECT_EQ(group->sortingOrder, 50);
  EXPECT_EQ(leaf->layer(), 9);
  int playing = 0;
  // The lift may play one of four clips. Summing over 15 to 18 demands exactly one sound without
  // depending on which was chosen.
  for (int n = 15; n <= 18; ++n) playing += t.pool->IsPlaying(n);
  EXPECT_EQ(playing, 1);
  t.MoveTo(1, {3, 1});
  t.Frames(2);
  EXPECT_TRUE(o->isCarried());
  EXPECT_NEAR(o->position().x, 3, 1e-4);
  t.Lift(1, {3, 1});
  t.Frames(2);
  EXPECT_FALSE(o->isCarried());
  EXPECT_EQ(group->sortingOrder, 0);
  EXPECT_EQ(leaf->layer(), 0);
  EXPECT_EQ(o->node()->parent(), t.groundNode);
  // Long enough for the fall. The unit box then rests half a unit above the ground line at -4, at
  // y -3.5.
  t.Seconds(3);
  EXPECT_NEAR(o->position().y, Town::kGroundY + 0.5f, 1e-4);
}

TEST(LiftAndRelease, EachObjectIsReleasedByTheEndOfItsOwnFinger) {
  PlayTown t;
  OrderContrl* a = t.Thing({"a", ObjType::other, {-3, 2}});
  OrderContrl* b = t.Thing({"b", ObjType::other, {3, 2}});
  t.Frames(1);
  t.Press(1, {-3, 2});
  t.Frames(1);
  // The second finger goes down while the first still carries its object, so both carries overlap.
  t.Press(2, {3, 2});
  t.Frames(2);
  // Ends finger 1 alone. If a release were not matched by finger, b would also leave the home node
  // for the ground.
  t.Lift(1, {-3, 2});
  t.Frames(2);
  EXPECT_EQ(a->node()->parent(), t.groundNode);
  EXPECT_TRUE(b->isCarried());
  EXPECT_EQ(b->node()->parent(), t.home);
  t.Lift(2, {3, 2});
  t.Frames(2);
  EXPECT_FALSE(b->isCarried());
  EXPECT_EQ(b->node()->parent(), t.groundNode);
}

TEST(LiftAndRelease, AnObjectReleasedInTheTrayIsNotPlaced) {
  PlayTown t;
  Node* grid = t.w.CreateNode("Grid", t.home);
  // The object is authored as a child of the grid node. Letting it go over its own spot must
  // return it there with a placement count of zero.
  OrderContrl* o = t.Thing({"cat", ObjType::other, {0, 2}, {1, 1}, grid});
  t.Frames(1);
  t.Press(1, {0, 2});
  t.Frames(1);
  t.Lift(1, {0, 2});
  t.Frames(2);
  EXPECT_EQ(o->node()->parent(), grid);
  EXPECT_EQ(o->placementsSinceLift(), 0);
}

// However the carry began and whatever the frame loop missed while the finger was down,
// the thing is let go and placed once its finger is gone.
TEST(LiftAndRelease, AThingComesToRestOnceItsFingerIsGone) {
  // The rows differ in how the carry starts and in what is inactive during the lift; the state
  // expected at the end is the same for all three.
  struct Case {
    const char* what;
    bool handedOver;             // made under a finger already down, as a dispenser makes its piece
    Node* (*hidden)(PlayTown&);  // what is switched off while the finger lifts
  } cases[] = {
      {"handed over and let go in the next frame", true, nullptr},
      {"its place hidden while the finger lifts", false, [](PlayTown& t) { return t.home; }},
      {"no main camera while the finger lifts", false,
       [](PlayTown& t) { return t.camera->node(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayTown t;
    OrderContrl* o = nullptr;
    if (c.handedOver) {
      t.Press(1, {0, 2});
      t.Frames(1);
      o = t.Thing({"hay", ObjType::other, {0, 2}});
      // No lift ran for this object, so the test sets by hand what a lift leaves behind: the
      // carried layer, both finger ids and the click flag.
      o->node()->SetLayer(9);
      o->drag()->TouchID = o->drag()->FingerID = 1;
      o->drag()->isClick = true;
    } else {
      o = t.Thing({"ball", ObjType::other, {0, 2}});
      t.Frames(1);
      t.Press(1, {0, 2});
      t.Frames(1);
      ASSERT_TRUE(o->drag()->isClick);
    }
    // Chosen after the town is built, because the functions return nodes of this very town. A null
    // function means nothing is switched off.
    Node* off = c.hidden ? c.hidden(t) : nullptr;
    if (off) off->SetActive(false);
    t.Lift(1, {0, 2});
    // The finger ends and three frames pass while the node is inactive. The release must therefore
    // be noticed after the node is switched on again.
    t.Frames(3);
    if (off) off->SetActive(true);
    t.Frames(2);
    EXPECT_FALSE(o->drag()->isClick);
    // A negative id means that no finger holds the thing.
    EXPECT_LT(o->drag()->FingerID, 0);
    EXPECT_EQ(o->node()->layer(), 0) << "still on the carried layer";
    EXPECT_EQ(o->node()->parent(), t.groundNode);
    t.Seconds(2);
    EXPECT_NEAR(o->position().y, Town::kGroundY + 0.5f, 1e-4);
  }
}

/// A ball carried by finger 1 and let go with its bottom at -6.2, below the view's -5.4
/// (its top at -5.2 still inside), two frames into its pull-back.
OrderContrl* ReleaseBelowTheScreen(PlayTown& t) {
  OrderContrl* o = t.Thing({"ball", ObjType::other, {0, 2}});
  t.Frames(1);
  t.Press(1, {0, 2});
  t.Frames(1);
  // Stops the drag from pulling the ball back to the finger at y 2, so the position set next is
  // still in force at the lift.
  o->drag()->Canmove = false;
  o->SetPosition({1, -5.7f, 0});
  t.Lift(1, {0, 2});
  t.Frames(2);
  return o;
}

TEST(LiftAndRelease, AnObjectReleasedBelowTheScreenIsPulledUpBeforeItIsPlaced) {
  PlayTown t;
  OrderContrl* o = ReleaseBelowTheScreen(t);
  EXPECT_EQ(o->placementsSinceLift(), 0);
  t.Seconds(0.2f);
  // The pull-back stops with the bottom on the view's edge: -5.4 plus half the height gives -4.9.
  // That is below the ground line at -4, so the placement adds no fall.
  EXPECT_NEAR(o->position().y, -5.4f + 0.5f, 1e-4);
  EXPECT_EQ(o->placementsSinceLift(), 1);
}

// Taken again while it is being pulled back, the thing stays in the finger: the pull-back
// must not place it when it ends.
TEST(LiftAndRelease, ATakenAgainThingIsNotPlacedByItsUnfinishedPullBack) {
  PlayTown t;
  OrderContrl* o = ReleaseBelowTheScreen(t);
  // The point lies inside the box during the whole pull-back: the box spans -6.2 to -5.2 at the
  // start and -5.4 to -4.4 at the end.
  t.Press(2, {1, -5.25f});
  t.Frames(1);
  ASSERT_TRUE(o->drag()->isClick);
  t.Seconds(0.3f);
  EXPECT_TRUE(o->drag()->isClick);
  EXPECT_EQ(o->placementsSinceLift(), 0) << "placed while held";
}

TEST(LiftAndRelease, LiftingScalesThingsBackButNotCharactersAndEmptiesTheHolderSlot) {
  PlayTown t;
  OrderContrl* cat = t.Character({-4, 0});
  cat->node()->SetLocalScale({2, 2, 1});
  Node* hand = t.w.CreateNode("hand", cat->node());
  OrderContrl* cup = t.Thing({"cup", ObjType::other, {-4, 0.5f, -0.5f}, {0.5f, 0.5f}, hand});
  // Half size under a parent of size 2 makes a world scale of 1, which is also what the cup must
  // show once it is carried.
  cup->node()->SetLocalScale({0.5f, 0.5f, 1});
  cat->Hold(HoldSlot::leftHand, *cup);
  OrderContrl* ym = t.Thing({"ym", ObjType::other, {4, 2}});
  t.Frames(1);
  struct Case {
    OrderContrl* o;
    Vec2 at;
    Vec3 scale;
  } cases[] = {
      {cup, {-4, 0.5f}, Vec3::one()}, {cat, {-4, -0.8f}, {2, 2, 1}}, {ym, {4, 2}, {2, 2, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.o->node()->name());
    t.Press(1, c.at);
    t.Frames(1);
    EXPECT_TRUE(c.o->drag()->isClick);
    // Outlasts the lift's scale change, so the final size is measured and not a value halfway.
    t.Seconds(0.3f);
    EXPECT_EQ(c.o->node()->parent(), t.home);
    Vec3 s = c.o->node()->lossyScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-3);
    EXPECT_NEAR(s.y, c.scale.y, 1e-3);
    t.Lift(1, c.at);
    t.Frames(2);
    t.Seconds(2);
  }
  EXPECT_FALSE(cat->Held(HoldSlot::leftHand));
}

TEST(LiftAndRelease, AQuickTapOnAGarmentLeavesItAtItsRestingSize) {
  // The lift's 0.15 s scale to one is still running when the tap's placement sets 1.5.
  PlayTown t;
  OrderContrl* shirt = t.Thing({"yi3", ObjType::clothes, {0, 2}});
  shirt->node()->SetLocalScale({1.5f, 1.5f, 1});
  t.Frames(1);
  t.Press(1, {0, 2});
  t.Frames(1);
  ASSERT_TRUE(shirt->drag()->isClick);
  t.Lift(1, {0, 2});
  t.Frames(2);
  // Waits well past the 0.15 s. A scale change left running would have overwritten the 1.5 with 1
  // by then.
  t.Seconds(2);
  EXPECT_NEAR(shirt->node()->localScale().x, 1.5f, 1e-4);
  EXPECT_NEAR(shirt->node()->localScale().y, 1.5f, 1e-4);
}

TEST(LiftAndRelease, AGarmentSeatedInARowStaysThereUntilItIsTakenOut) {
  PlayTown t;
  Node* row = t.w.CreateNode("row", t.home);
  // This component on the parent is what holds the garment: the finger moves to x 3 and the shirt
  // stays at x 0.
  row->AddComponent<FittedRow>();
  OrderContrl* shirt = t.Thing({"yi3", ObjType::clothes, {0, 2}, {1, 1}, row});
  t.Frames(1);
  t.Press(1, {0, 2});
  t.Frames(1);
  t.MoveTo(1, {3, 1});
  t.Frames(2);
  EXPECT_FALSE(shirt->isCarried());
  EXPECT_NEAR(shirt->position().x, 0, 1e-4);
  t.Lift(1, {3, 1});
  t.Frames(2);

  // Taken out of the row, the same shirt follows the same gesture, which shows that the row and
  // not the garment's kind prevented the carry.
  shirt->node()->SetParent(t.home);
  t.Frames(1);
  t.Press(2, {0, 2});
  t.Frames(1);
  t.MoveTo(2, {3, 1});
  t.Frames(2);
  EXPECT_TRUE(shirt->isCarried());
  EXPECT_NEAR(shirt->position().x, 3, 1e-4);
}

TEST(LiftAndRelease, LiftingOutOfAContainerTellsIt) {
  PlayTown t;
  auto* crate = t.Vessel<Container>("crate", {0, -2}, {3, 2});
  int outs = 0;
  crate->ComeOutEvents.AddListener([&] { ++outs; });
  OrderContrl* o = t.Thing({"ball", ObjType::other, {0, 1}});
  o->SetVessels(false);
  t.Seconds(2);
  ASSERT_EQ(crate->NowCount, 1);
  // Reads the settled position instead of assuming one, since the press must hit the ball where
  // the crate has put it.
  t.Press(1, o->position().xy());
  t.Frames(1);
  EXPECT_EQ(outs, 1);
  EXPECT_EQ(o->node()->parent(), t.home);
  // Lifting wipes the memory of earlier parents. A vessel that is remembered there is not offered
  // the object again, so without this the ball could not go back into the crate.
  EXPECT_FALSE(o->lastParent());
  EXPECT_TRUE(o->lastParents().empty());
}

TEST(LiftAndRelease, MissingContentIsReportedAndPlayGoesOn) {
  PlayTown t;
  Node* boxless;
  {
    World::BuildScope scope(t.w);
    boxless = t.w.CreateNode("dog", t.home);
    boxless->SetPosition({0, 2, 0});
    boxless->AddComponent<ModelDrag>();
    boxless->AddComponent<OrderContrl>()->_type = ObjType::human;
  }
  EXPECT_TRUE(t.log.Contains("dog找不到box", LogLevel::Error));
  Node* shed = t.w.CreateNode("Shed");  // a location without a ground line
  OrderContrl* o = t.Thing({"ball", ObjType::other, {4, 2}, {1, 1}, shed});
  EXPECT_TRUE(t.log.Contains("Shed", LogLevel::Error));
  t.Frames(1);
  for (Vec2 at : {Vec2{0, 1.5f}, Vec2{4, 2}}) {
    t.Press(1, at);
    t.Frames(1);
    t.Lift(1, at);
    t.Frames(2);
    t.Seconds(1);
  }
  EXPECT_NEAR(o->position().y, 3, 1e-4);  // one unit above the finger, and no ground below
  // The thing without a box can still be lifted and is placed once on release.
  EXPECT_EQ(boxless->GetComponent<OrderContrl>()->placementsSinceLift(), 1);
}

// A drag that wakes after the placeable component adds the box collider the component
// never saw; a refit must still leave the node with one box, sized to the new sprite.
TEST(LiftAndRelease, RefittingTheBoxReplacesTheNodesBoxCollider) {
  Town t;
  OrderContrl* o = t.Thing({"leaf", ObjType::other, {0, 0}, {1, 1}, nullptr, false, false, false},
                           [](OrderContrl& c) { c.node()->AddComponent<ModelDrag>(); });
  ASSERT_EQ(o->node()->GetComponents<BoxCollider>().size(), 1u);
  // Two units wide against the former one, so a box that was not refitted is told apart by its
  // width.
  o->mainRenderer()->sprite = test::BlankSprite(2, 0.5f);
  o->FitBox();
  auto boxes = o->node()->GetComponents<BoxCollider>();
  ASSERT_EQ(boxes.size(), 1u);
  // The placeable component and the drag must both point to the one surviving collider; either
  // could otherwise keep a box that the node no longer has.
  EXPECT_EQ(boxes[0], o->boxCollider());
  EXPECT_EQ(o->drag()->box.get(), o->boxCollider());
  EXPECT_NEAR(o->boxCollider()->size.x, 2, 1e-4);
}

}  // namespace
}  // namespace tt
