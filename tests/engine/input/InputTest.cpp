/*
 * Feeds raw finger, mouse and key events to Input and checks what the game sees one frame at a
 * time. Events given between frames do not show until the world steps, so each test follows the
 * same pattern: feed, step one frame, then read the touches, the primary pointer or the axes. The
 * frame helpers below do the step and the reading together. As phases, movement and button edges
 * are all relative to the frame before, the order of the calls within a test is part of what it
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using test::StepFrames;

// The parts of a touch that the tests compare, kept as a copy so that a result stays valid after
// later frames.
struct Seen {
  int fingerId;
  TouchPhase phase;
  Vec2 position;
  Vec2 delta;
};

// Advances the world by one frame as well as reading it, so calling it twice does not give the
// same answer twice.
std::vector<Seen> Frame(World& w) {
  StepFrames(w, 1);
  std::vector<Seen> out;
  for (const Touch& t : w.Get<Input>().touches())
    out.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
  return out;
}

// The size check leaves this function at once, which keeps the loop from reading past the shorter
// list; the calling test goes on. Positions are compared exactly, since they should pass through
// without any arithmetic that rounds. The frame number only labels failures.
void ExpectTouches(const std::vector<Seen>& got, const std::vector<Seen>& want, int frame) {
  ASSERT_EQ(got.size(), want.size()) << "frame " << frame;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].fingerId, want[i].fingerId) << "frame " << frame << " touch " << i;
    EXPECT_EQ(got[i].phase, want[i].phase) << "frame " << frame << " touch " << i;
    EXPECT_TRUE(got[i].position.ExactlyEquals(want[i].position)) << "frame " << frame;
    EXPECT_TRUE(got[i].delta.ExactlyEquals(want[i].delta)) << "frame " << frame;
  }
}

TEST(Input, TouchPhasesOverFramesWithTwoFingers) {
  World w;
  Input& in = w.Get<Input>();
  using P = TouchPhase;
  // Each step: the raw events fed before the frame, then the touches the frame shows.
  struct StepCase {
    std::function<void()> feed;
    std::vector<Seen> want;
  };
  // Finger 3 moves from x 10 to 15, a delta of 5, and is lifted at (16, 22), so its last touch
  // still carries the delta (1, 2) from (15, 20). A finger that ended or was cancelled shows for
  // that one frame and is gone in the next.
  const std::vector<StepCase> steps = {
      {[&] {
         in.PressFinger(3, {10, 20});
       },
       {{3, P::Began, {10, 20}, {0, 0}}}},
      {[&] {
         in.MoveFinger(3, {15, 20});
         in.PressFinger(7, {500, 5});
       },
       {{3, P::Moved, {15, 20}, {5, 0}}, {7, P::Began, {500, 5}, {0, 0}}}},
      {[] {}, {{3, P::Stationary, {15, 20}, {0, 0}}, {7, P::Stationary, {500, 5}, {0, 0}}}},
      // Moving away and back inside one frame shows no movement.
      {[&] {
         in.MoveFinger(7, {600, 5});
         in.MoveFinger(7, {500, 5});
         in.ReleaseFinger(3, {16, 22});
       },
       {{3, P::Ended, {16, 22}, {1, 2}}, {7, P::Stationary, {500, 5}, {0, 0}}}},
      {[&] { in.CancelFinger(7); }, {{7, P::Canceled, {500, 5}, {0, 0}}}},
      {[] {}, {}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].feed();
    ExpectTouches(Frame(w), steps[i].want, static_cast<int>(i + 1));
  }
}

TEST(Input, TapsInsideOneFrameAreNotLost) {
  World w;
  Input& in = w.Get<Input>();
  using P = TouchPhase;
  // Press, release and press again before one frame: each phase gets its own frame.
  in.PressFinger(1, {5, 5});
  in.ReleaseFinger(1, {6, 5});
  in.PressFinger(1, {40, 40});
  // Four events for one finger are now waiting and come out one phase a frame, over four frames.
  // Merging them would lose a quick tap, as a button that goes down and up within a frame shows no
  // edge.
  in.ReleaseFinger(1, {40, 40});
  ExpectTouches(Frame(w), {{1, P::Began, {5, 5}, {0, 0}}}, 1);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  ExpectTouches(Frame(w), {{1, P::Ended, {6, 5}, {1, 0}}}, 2);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  // The second press starts afresh at (40, 40): its delta is 0, not the distance from where the
  // first tap lifted.
  ExpectTouches(Frame(w), {{1, P::Began, {40, 40}, {0, 0}}}, 3);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  ExpectTouches(Frame(w), {{1, P::Ended, {40, 40}, {0, 0}}}, 4);
  ExpectTouches(Frame(w), {}, 5);
  EXPECT_FALSE(in.GetMouseButtonUp(0));
}

TEST(Input, PrimaryPointerFollowsTheFirstFingerDownUntilItLifts) {
  World w;
  Input& in = w.Get<Input>();
  struct Pointer {
    bool down, held, up;
    Vec2 position;
  };
  // Each call steps a frame, so the events fed just before it are the ones it reports.
  auto pointer = [&] {
    StepFrames(w, 1);
    return Pointer{in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0),
                   in.mousePosition()};
  };
  auto expect = [](Pointer got, Pointer want, const char* when) {
    EXPECT_EQ(got.down, want.down) << when;
    EXPECT_EQ(got.held, want.held) << when;
    EXPECT_EQ(got.up, want.up) << when;
    EXPECT_TRUE(got.position.ExactlyEquals(want.position)) << when;
  };
  in.PressFinger(4, {100, 100});
  expect(pointer(), {true, true, false, {100, 100}}, "first finger lands");
  in.PressFinger(9, {900, 900});
  in.MoveFinger(4, {110, 100});
  expect(pointer(), {false, true, false, {110, 100}}, "second finger lands");
  // Finger 9 is still down, but it is not promoted when the primary finger lifts. The pointer
  // stays at (120, 100) until a new finger lands; otherwise it would jump across the screen to
  // finger 9.
  in.ReleaseFinger(4, {120, 100});
  in.MoveFinger(9, {905, 900});
  expect(pointer(), {false, false, true, {120, 100}}, "first finger lifts");
  in.MoveFinger(9, {910, 900});
  expect(pointer(), {false, false, false, {120, 100}}, "second finger moves alone");
  // Finger 2 becomes primary although finger 9 has been down for longer: only a new landing fills
  // the empty place.
  in.PressFinger(2, {300, 300});
  expect(pointer(), {true, true, false, {300, 300}}, "a finger lands with no primary");
  in.ReleaseFinger(9, {910, 900});
  expect(pointer(), {false, true, false, {300, 300}}, "the old second finger lifts");
  // Touches drive button 0 alone.
  EXPECT_FALSE(in.GetMouseButtonDown(1));
  EXPECT_FALSE(in.GetMouseButton(2));
}

TEST(Input, AWithheldFingerIsGoneFromTouchesAndThePrimaryPointerUntilItLifts) {
  World w;
  Input& in = w.Get<Input>();
  // As the interface layer does: in the Input phase, right after the touches are read.
  w.AddHook(Phase::Input, [&] {
    for (const Touch& t : in.deviceTouches())
      if (t.fingerId == 0 && t.phase == TouchPhase::Began) in.Withhold(0);
  });
  bool primarySeen = false;
  auto frame = [&] {
    std::vector<Seen> got = Frame(w);
    // Gathers all three button states over every frame, so that even one frame of the withheld
    // mouse showing through is remembered.
    primarySeen |= in.GetMouseButtonDown(0) || in.GetMouseButton(0) || in.GetMouseButtonUp(0);
    return got;
  };
  // The mouse goes down first and would be the primary pointer if it were not withheld. Finger 1
  // must not take over its place either.
  in.PressMouse({100, 100});
  in.PressFinger(1, {500, 500});
  ExpectTouches(frame(), {{1, TouchPhase::Began, {500, 500}, {}}}, 0);
  // Withholding hides a touch from touches() but not from deviceTouches(), so the layer that took
  // the finger can go on following it.
  EXPECT_EQ(in.deviceTouches().size(), 2u);
  in.MoveMouse({150, 100});
  in.MoveFinger(1, {520, 500});
  ExpectTouches(frame(), {{1, TouchPhase::Moved, {520, 500}, {20, 0}}}, 1);
  in.ReleaseMouse({150, 100});
  in.ReleaseFinger(1, {520, 500});
  ExpectTouches(frame(), {{1, TouchPhase::Ended, {520, 500}, {}}}, 2);
  EXPECT_TRUE(frame().empty());
  EXPECT_FALSE(primarySeen) << "the withheld mouse was the primary pointer";
  // The next press is the town's again unless the layer takes it too.
  in.Withhold(7);  // no such finger: nothing happens
  // Withholding a finger that is not down must leave no mark, or this press would be swallowed.
  in.PressFinger(7, {10, 10});
  ExpectTouches(frame(), {{7, TouchPhase::Began, {10, 10}, {}}}, 4);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
}

TEST(Input, MouseIsFingerZeroAndSyntheticCopiesAreDropped) {
  World w;
  Input& in = w.Get<Input>();
  // Moving the mouse with no button held updates the position but makes no touch.
  in.MoveMouse({50, 60});
  StepFrames(w, 1);
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_TRUE(in.mousePosition().ExactlyEquals({50, 60}));

  // A touch screen finger and the copies a back end may make of it and of the mouse.
  in.PressFinger(5, {200, 200});
  // Four presses, of which the two marked as copies are dropped. Keeping them would give every tap
  // twice.
  in.PressMouse({200, 200}, EventOrigin::MouseFromTouch);
  in.PressMouse({70, 80});
  in.PressFinger(6, {70, 80}, EventOrigin::TouchFromMouse);
  StepFrames(w, 1);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 5);
  EXPECT_EQ(in.GetTouch(1).fingerId, Input::kMouseFinger);
  EXPECT_TRUE(in.GetTouch(1).position.ExactlyEquals({70, 80}));

  // The real movement shows next to two false releases, which must not lift either finger.
  in.MoveMouse({75, 80});
  in.ReleaseFinger(5, {200, 200}, EventOrigin::TouchFromMouse);  // dropped: 5 stays down
  in.ReleaseMouse({200, 200}, EventOrigin::MouseFromTouch);      // dropped: the mouse stays down
  StepFrames(w, 1);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);
  in.ReleaseMouse({75, 80});
  StepFrames(w, 1);
  // The mouse is still at index 1, because finger 5 is still down and keeps its place before it.
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);
}

TEST(Input, BadFingerIdsAndIndicesAreLoggedAndIgnored) {
  World w;
  Input& in = w.Get<Input>();
  LogCapture log;
  in.PressFinger(-1, {1, 1});
  // The smallest int, written as a subtraction because 2147483648 does not fit an int and so
  // cannot simply be negated.
  in.PressFinger(-2147483647 - 1, {1, 1});
  StepFrames(w, 1);
  EXPECT_EQ(in.touchCount(), 0);
  // Counted before GetTouch(0) is called with no touches, as that call logs a message too.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("negative finger id -1"));
  Touch none = in.GetTouch(0);
  // An id of -1 marks an empty result. It cannot be mistaken for a real finger, since negative ids
  // are refused on the way in.
  EXPECT_EQ(none.fingerId, -1);
  EXPECT_TRUE(log.Contains("out of range"));
}

TEST(Input, PositionsOutsideTheWindowAreClampedToIt) {
  // A mouse held down while it leaves the window keeps reporting where it is.
  struct Case {
    Vec2 fed, seen;
  } cases[] = {
      {{-400, 300}, {0, 300}},     {{5000, -20}, {1920, 0}}, {{1e9f, 1e9f}, {1920, 1080}},
      {{-1e30f, 2000}, {0, 1080}}, {{NAN, 500}, {0, 500}},   {{1919.5f, 0.5f}, {1919.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fed.x << ", " << c.fed.y);
    World w;
    Input& in = w.Get<Input>();
    in.PressFinger(3, {10, 10});
    in.PressMouse({10, 10});
    StepFrames(w, 1);
    in.MoveFinger(3, c.fed);
    in.MoveMouse(c.fed);
    StepFrames(w, 1);
    ASSERT_EQ(in.touchCount(), 2);
    for (const Touch& t : in.touches()) EXPECT_TRUE(t.position.ExactlyEquals(c.seen));
    // The release carries a position of its own, so it must be limited as well as the movement.
    in.ReleaseFinger(3, c.fed);
    in.ReleaseMouse(c.fed);
    StepFrames(w, 1);
    for (const Touch& t : in.touches()) EXPECT_TRUE(t.position.ExactlyEquals(c.seen));
    EXPECT_TRUE(in.mousePosition().ExactlyEquals(c.seen));
  }
}

TEST(Input, AxesEaseTowardsTheArrowKeysAndSnapOnReversal) {
  World w;
  Input& in = w.Get<Input>();
  in.SetKey(Key::RightArrow, true);
  StepFrames(w, 1);
  EXPECT_NEAR(in.GetAxis("Horizontal"), 0.05f, 1e-5f);  // 3 units a second, 1/60 s
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1.0f);
  // 30 more steps of 0.05 would reach 1.55; the axis stops at exactly 1.
  StepFrames(w, 30);
  EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
  in.SetKey(Key::RightArrow, false);
  // Letting go eases back at the same rate: ten frames take off 0.5.
  StepFrames(w, 10);
  EXPECT_NEAR(in.GetAxis("Horizontal"), 0.5f, 1e-4f);
  in.SetKey(Key::LeftArrow, true);
  StepFrames(w, 1);
  // Without the snap to 0 on reversal the value would be 0.45, and the player would drift the
  // wrong way for ten frames.
  EXPECT_NEAR(in.GetAxis("Horizontal"), -0.05f, 1e-5f);  // from rest, not from +0.5
  in.SetKey(Key::RightArrow, true);                      // both held cancel out
  StepFrames(w, 1);
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 0.0f);
  // Left and right are still held here, so this also shows that the two axes do not affect each
  // other.
  in.SetKey(Key::UpArrow, true);
  StepFrames(w, 1);
  EXPECT_EQ(in.GetAxisRaw("Vertical"), 1.0f);
  EXPECT_GT(in.GetAxis("Vertical"), 0.0f);
  LogCapture log;
  EXPECT_EQ(in.GetAxis("Jump"), 0.0f);
  EXPECT_TRUE(log.Contains("\"Jump\"", LogLevel::Error));
}

}  // namespace
}  // namespace tt
