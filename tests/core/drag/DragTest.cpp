/*
 * Drives dragging through simulated input: a test presses, moves or releases a finger, steps a
 * frame so the components see it, then checks events, ownership and position. A ModelDrag belongs
 * to one finger from press to release, and other fingers must not affect it. A release raises
 * "over", followed by "click" if the finger is back at its stored click point. SpriteDrag is
 * tested with the mouse instead and follows the pointer at a fixed offset.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/SpriteDrag.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

// A draggable box with a recorder of its four events.
struct Dragged {
  ModelDrag* drag;
  std::vector<std::string> events;
  // Counted apart from events, so the tests can compare the order of begin, over and click without
  // listing each drag.
  int drags = 0;
  Dragged(Town& t, const char* name, Vec3 at, float size = 1) {
    // The scope holds back waking until the collider has its size and ModelDrag is added.
    World::BuildScope scope(t.w);
    Node* n = t.w.CreateNode(name, t.home);
    n->SetPosition(at);
    n->AddComponent<BoxCollider>()->size = {size, size, 0.2f};
    drag = n->AddComponent<ModelDrag>();
  }
  // The listeners capture this, so a Dragged must stay at its address once it listens; do not copy
  // or move it afterwards.
  void Listen() {
    drag->BeginEvent.AddListener([this] { events.push_back("begin"); });
    drag->OverEvent.AddListener([this] { events.push_back("over"); });
    drag->OnClick.AddListener([this] { events.push_back("click"); });
    drag->DragEvent.AddListener([this] { ++drags; });
  }
};

TEST(Drag, ATapRaisesBeginOverAndClickInOrderAndTheNodeJumpsAboveTheFinger) {
  Town t;
  Dragged d(t, "ball", {2, 1, 0});
  d.Listen();
  t.Frames(1);
  Vec2 at = t.Screen({2.2f, 1.1f});
  t.input().PressFinger(3, at);
  t.Frames(1);
  EXPECT_EQ(d.events, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(d.drag->isClick);
  EXPECT_EQ(d.drag->FingerID, 3);
  EXPECT_NEAR(d.drag->node()->position().x, 2.2f, 1e-4);
  // The node sits one unit above the finger: 1.1 + 1 = 2.1. In x it takes the finger's 2.2, not
  // its old 2.
  EXPECT_NEAR(d.drag->node()->position().y, 2.1f, 1e-4);
  t.input().ReleaseFinger(3, at);
  t.Frames(1);
  EXPECT_EQ(d.events, (std::vector<std::string>{"begin", "over", "click"}));
  EXPECT_FALSE(d.drag->isClick);
  // A negative ID means that no finger owns the object.
  EXPECT_LT(d.drag->TouchID, 0);
  EXPECT_LT(d.drag->FingerID, 0);
}

TEST(Drag, OnlyTheOwningFingerMovesItAndRestingRaisesNoDrag) {
  Town t;
  Dragged d(t, "ball", {0, 0, 0});
  d.Listen();
  t.Frames(1);
  Vec2 start = t.Screen({0, 0});
  t.input().PressFinger(1, start);
  t.Frames(1);
  t.input().PressFinger(2, start);  // a second finger on the held object
  t.Frames(1);
  EXPECT_EQ(d.drag->FingerID, 1);
  // Finger 2 travels far, yet neither the drag count nor the position may change, because finger 1
  // is the owner.
  t.input().MoveFinger(2, t.Screen({4, 0}));
  t.Frames(1);
  EXPECT_EQ(d.drags, 0);
  EXPECT_NEAR(d.drag->node()->position().x, 0, 1e-4);
  t.Frames(2);  // finger 1 rests
  EXPECT_EQ(d.drags, 0);
  t.input().MoveFinger(1, t.Screen({3, -1}));
  t.Frames(1);
  EXPECT_EQ(d.drags, 1);
  EXPECT_TRUE(ModelDrag::haveClick);
  // TouchPOS is the finger's own world point. The node is one unit higher, so with the finger at y
  // -1 it stands at y 0.
  EXPECT_NEAR(d.drag->TouchPOS.x, 3, 1e-4);
  EXPECT_NEAR(d.drag->node()->position().y, 0, 1e-4);
  // Back to exactly where it began: still a click.
  t.input().MoveFinger(1, start);
  t.Frames(1);
  t.input().ReleaseFinger(2, start);  // not the owner: nothing
  t.Frames(1);
  EXPECT_TRUE(d.drag->isClick);
  t.input().ReleaseFinger(1, start);
  t.Frames(1);
  // haveClick is static, shared by all ModelDrag objects: true during the hold and false again
  // after the owner lets go.
  EXPECT_FALSE(ModelDrag::haveClick);
  EXPECT_EQ(d.events, (std::vector<std::string>{"begin", "over", "click"}));
}

TEST(Drag, TheFrontMostOfOverlappingObjectsClaimsTheFinger) {
  Town t;
  // The camera is at z -10, so the smaller z is in front: 0.1 covers 0.5. The finger at x 0.2 is
  // inside both boxes.
  Dragged back(t, "back", {0, 0, 0.5f});
  Dragged front(t, "front", {0.3f, 0, 0.1f});
  t.Frames(1);
  t.input().PressFinger(1, t.Screen({0.2f, 0}));
  t.Frames(1);
  EXPECT_TRUE(front.drag->isClick);
  EXPECT_FALSE(back.drag->isClick);
}

// The one taken jumps above the finger, uncovering the other under the same finger: that
// one must still not be taken, whichever of the two updates first. Of two at one depth,
// the smaller (lying inside the other's box) is the one the finger is on.
TEST(Drag, AFingerTakesOnlyTheFrontMostOfOverlappingThingsThatMoveWhenTaken) {
  struct Case {
    const char* name;
    float takenZ, otherZ, takenSize;
    // Creation order stands for update order here, so each overlap is tried both ways round.
    bool takenFirst;
  } cases[] = {
      {"in front, updating first", 0.1f, 0.5f, 1, true},
      {"in front, updating last", 0.1f, 0.5f, 1, false},
      {"smaller at one depth, updating first", 0.3f, 0.3f, 0.4f, true},
      {"smaller at one depth, updating last", 0.3f, 0.3f, 0.4f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Town t;
    // Optional allows either one to be created first, and emplace builds it in place, so the
    // captured this stays valid.
    std::optional<Dragged> taken, other;
    auto makeTaken = [&] { taken.emplace(t, "taken", Vec3{0.3f, 0, c.takenZ}, c.takenSize); };
    if (c.takenFirst) makeTaken();
    other.emplace(t, "other", Vec3{0, 0, c.otherZ});
    if (!c.takenFirst) makeTaken();
    taken->Listen();
    other->Listen();
    t.Frames(1);
    // x 0.2 hits both boxes in every case: the other spans -0.5 to 0.5, the taken one -0.2 to 0.8
    // at size 1 or 0.1 to 0.5 at size 0.4.
    Vec2 at = t.Screen({0.2f, 0});
    t.input().PressFinger(1, at);
    t.Frames(1);
    EXPECT_TRUE(taken->drag->isClick);
    EXPECT_FALSE(other->drag->isClick);
    // Still at its starting height, so it was not taken even briefly; being taken would have
    // lifted it above the finger.
    EXPECT_NEAR(other->drag->node()->position().y, 0, 1e-5);
    t.input().ReleaseFinger(1, at);
    t.Frames(1);
    EXPECT_EQ(taken->events, (std::vector<std::string>{"begin", "over", "click"}));
    EXPECT_TRUE(other->events.empty());
  }
}

TEST(Drag, WithCanmoveOffTheNodeStaysWhileEventsFlow) {
  Town t;
  Dragged d(t, "wagon", {0, 0, 0});
  d.Listen();
  d.drag->Canmove = false;
  t.Frames(1);
  t.input().PressFinger(1, t.Screen({0, 0}));
  t.Frames(1);
  t.input().MoveFinger(1, t.Screen({2, 2}));
  t.Frames(1);
  EXPECT_EQ(d.drags, 1);
  // Not even the jump above the finger happens, though the drag event was raised.
  EXPECT_NEAR(d.drag->node()->position().x, 0, 1e-5);
  EXPECT_NEAR(d.drag->node()->position().y, 0, 1e-5);
}

TEST(Drag, AHandedOverFingerClicksOnlyAtTheLastStoredClickPoint) {
  Town t;
  Dragged d(t, "hat", {5, 5, 0});  // far from the finger
  d.Listen();
  t.Frames(1);
  Vec2 at = t.Screen({-3, 0});
  // Set to the point where the finger will be released. The click depends on this match, since no
  // press on the hat ever stores a point.
  d.drag->FingerClickPos = at;
  t.input().PressFinger(4, at);
  t.Frames(1);
  // Hands the finger over by writing the ownership state directly: both IDs and isClick. From the
  // next frame the hat follows the finger without having been pressed.
  d.drag->SetTouchID(4);
  d.drag->FingerID = 4;
  d.drag->isClick = true;
  t.Frames(1);
  EXPECT_NEAR(d.drag->node()->position().x, -3, 1e-4);
  t.input().ReleaseFinger(4, at);
  t.Frames(1);
  // No "begin", because the hat was never pressed.
  EXPECT_EQ(d.events, (std::vector<std::string>{"over", "click"}));
}

TEST(Drag, ACancelledOwnerReleasesWithoutAClickAndBadFingersChangeNothing) {
  Town t;
  Dragged d(t, "ball", {0, 0, 0});
  d.Listen();
  t.Frames(1);
  t.input().PressFinger(-5, t.Screen({0, 0}));  // refused by input
  t.Frames(1);
  EXPECT_FALSE(d.drag->isClick);
  EXPECT_TRUE(d.events.empty());
  t.input().PressFinger(1, t.Screen({0, 0}));
  t.Frames(1);
  t.input().ReleaseFinger(9, t.Screen({0, 0}));  // no such finger
  t.Frames(1);
  EXPECT_TRUE(d.drag->isClick);
  t.input().CancelFinger(1);
  t.Frames(1);
  // The finger was still at its starting point, where a normal release would have clicked.
  // Cancelling ends the hold with "over" alone.
  EXPECT_EQ(d.events, (std::vector<std::string>{"begin", "over"}));
  EXPECT_FALSE(d.drag->isClick);
  EXPECT_LT(d.drag->TouchID, 0);
}

TEST(Drag, TouchFrameFreesEveryClaimOnceNoFingerIsDown) {
  Town t;
  Node* n = t.w.CreateNode("button", t.home);
  auto* button = n->AddComponent<TouchFrame>();
  Dragged d(t, "ball", {0, 0, 0});
  t.Frames(1);
  // No finger was ever pressed, so claims 7 and 8 have nothing behind them. One frame must clear
  // both, whether set through the method or in the field.
  button->SetTouchID(7);
  d.drag->TouchID = 8;
  t.Frames(1);
  EXPECT_LT(button->TouchID, 0);
  EXPECT_LT(d.drag->TouchID, 0);
}

TEST(Drag, ASpriteFollowsThePrimaryPointerThatPressedOnIt) {
  Town t;
  Node* n = t.w.CreateNode("leaf", t.home);
  n->SetPosition({1, 1, 0});
  n->AddComponent<SpriteRenderer>()->sprite = test::BlankSprite(1, 1);
  auto* drag = n->AddComponent<SpriteDrag>();
  // Added to the pointer's position: the pointer at (-2, 0) puts the node at (-2, 0.5).
  drag->offset = {0, 0.5f};
  t.Frames(1);
  t.input().PressMouse(t.Screen({3, 3}));  // beside the sprite
  t.Frames(1);
  EXPECT_FALSE(drag->isDrag);
  t.input().ReleaseMouse(t.Screen({3, 3}));
  t.Frames(2);
  // Inside the sprite, which spans 0.5 to 1.5 on both axes. The test adds no collider, so the
  // sprite's own area is what counts.
  t.input().PressMouse(t.Screen({1.2f, 1.2f}));
  t.Frames(1);
  EXPECT_TRUE(drag->isDrag);
  t.input().MoveMouse(t.Screen({-2, 0}));
  t.Frames(1);
  EXPECT_NEAR(n->position().x, -2, 1e-4);
  EXPECT_NEAR(n->position().y, 0.5f, 1e-4);
  t.input().ReleaseMouse(t.Screen({-2, 0}));
  t.Frames(1);
  EXPECT_FALSE(drag->isDrag);
  // After the release the pointer moves on, and the node must stay where it was left.
  t.input().MoveMouse(t.Screen({4, 4}));
  t.Frames(1);
  EXPECT_NEAR(n->position().x, -2, 1e-4);
}

}  // namespace
}  // namespace tt
