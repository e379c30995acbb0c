/*
 * Drives a small armature frame by frame and checks how its animations advance, end, blend and
 * write to bones and slots. The fixture builds four animations in code and records loop and
 * completion events together with the frame they fired in. Tests play an animation, step a counted
 * number of frames, then compare pose, slot display, pass count and events. A state returned by
 * Play or FadeIn is kept to watch that run even after another animation, or the armature's
 * destruction, has ended it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using test::StepFrames;

// A hen with one bone ("body") and one slot ("eye"); passes of 0.5 s are 30 frames.
struct HenFixture {
  World w;
  Node* hen;
  Node* body;
  Armature* arm;
  std::vector<std::string> events;
  // Runs parallel to events: entry i is the frame in which events[i] fired, so the two must grow
  // together, as they do in Note.
  std::vector<int> eventFrames;

  explicit HenFixture(int walkPlayTimes = 2) {
    // A fixed step makes frame counts exact, so tests can name the very frame in which something
    // ends.
    w.SetFixedDeltaTime(1.0f / 60.0f);
    hen = w.CreateNode("hen");
    body = w.CreateNode("body", hen);
    w.CreateNode("eye", body);
    auto data = std::make_shared<ArmatureData>();
    data->slots.push_back({"eye", "", {}, 0, Color::white()});
    // Walk moves the body evenly from x = 0 to x = 2 within one pass, so x shows how far the pass
    // has run.
    AnimationData walk{"walk", 0.5f, walkPlayTimes, {}, {}};
    walk.bones.push_back({"body", {{0, {0, 0, 0}}, {0.5f, {2, 0, 0}}}, {}, {}});
    data->animations.push_back(walk);
    AnimationData hop{"hop", 0.5f, 1, {}, {}};
    // The step key holds y at 1 until 0.25 s, frame 15, where y jumps to 3 without passing through
    // values between.
    hop.bones.push_back({"body", {{0, {0, 1, 0}, TweenCurve::Step}, {0.25f, {0, 3, 0}}}, {}, {}});
    data->animations.push_back(hop);
    AnimationData blink{"blink", 1.0f, 0, {}, {}};
    // Display 0 for the first half second and 1 for the second, looping without end since its play
    // count is 0.
    blink.slots.push_back({"eye", {}, {{0, 0}, {0.5f, 1}}});
    data->animations.push_back(blink);
    AnimationData stare{"stare", 0.5f, 0, {}, {}};
    stare.slots.push_back({"eye", {}, {{0, 0}}});
    data->animations.push_back(stare);
    arm = hen->AddComponent<Armature>();
    arm->data = data;
    // Both listeners capture this, so the fixture has to stay where it was constructed; a copy or
    // move would leave them pointing at the old object.
    arm->onLoopComplete.AddListener([this](AnimationState& s) { Note("loop:" + s.name()); });
    arm->onComplete.AddListener([this](AnimationState& s) { Note("complete:" + s.name()); });
  }
  void Note(std::string e) {
    events.push_back(std::move(e));
    eventFrames.push_back(w.time().frameCount);
  }
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }
  int eyeDisplay() { return arm->GetSlot("eye")->displayIndex(); }
};

TEST(Armature, PlayCountsCompletionAndCurrentPlayTimes) {
  struct Case {
    int dataTimes, playTimes;
    int passes;  // 0: loops forever
  } cases[] = {
      {2, -1, 2},   // the animation's own count
      {-1, -1, 1},  // data without a count plays once
      {2, 0, 0},    // forever
      {2, 1, 1},   {2, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("data " + std::to_string(c.dataTimes) + ", play " + std::to_string(c.playTimes));
    HenFixture f(c.dataTimes);
    auto s = f.arm->animation.Play("walk", c.playTimes);
    ASSERT_TRUE(s);
    // The state holds the resolved count: -1 passed to Play takes the data's count, and -1 there
    // as well becomes 1.
    EXPECT_EQ(s->playTimes, c.passes);
    StepFrames(f.w, 45);  // halfway through the second pass
    if (c.passes == 1) {
      EXPECT_TRUE(s->isCompleted());
      EXPECT_EQ(s->currentPlayTimes(), 1);
    } else {
      EXPECT_TRUE(s->isPlaying());
      EXPECT_EQ(s->currentPlayTimes(), 1);
      // 45 frames are 0.75 s: one full pass of 0.5 s and 0.25 s of the next. The time counts
      // within the pass, not from the start.
      EXPECT_NEAR(s->currentTime(), 0.25f, 1e-4);
    }
    StepFrames(f.w, 240 - 45);  // 4 s: eight passes' worth
    if (c.passes == 0) {
      EXPECT_TRUE(s->isPlaying());
      EXPECT_FALSE(s->isCompleted());
      EXPECT_EQ(s->currentPlayTimes(), 8);
      EXPECT_EQ(f.Count("loop:walk"), 8);
      EXPECT_EQ(f.Count("complete:walk"), 0);
      continue;
    }
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isCompleted());
    EXPECT_EQ(s->currentPlayTimes(), c.passes);
    EXPECT_EQ(f.Count("loop:walk"), c.passes);
    ASSERT_EQ(f.Count("complete:walk"), 1);
    // Completion comes last, in the frame the last pass ends, after that pass's loop event.
    ASSERT_GE(f.events.size(), 2u);
    EXPECT_EQ(f.events.back(), "complete:walk");
    EXPECT_EQ(f.events[f.events.size() - 2], "loop:walk");
    EXPECT_EQ(f.eventFrames.back(), 30 * c.passes);
    EXPECT_EQ(f.eventFrames[f.eventFrames.size() - 2], 30 * c.passes);
    EXPECT_NEAR(f.body->localPosition().x, 2.0f, 1e-5) << "holds the last pose";
  }
}

TEST(Armature, PlayTimesChangedWhileRunning) {
  // After 72 frames two passes are done and the third is 12 frames in. A count of 3 or of 1
  // therefore ends at frame 90: the running pass is finished and never cut short. In the last case
  // 240 frames of 30 each make 8 passes.
  struct Case {
    const char* what;
    int startTimes, framesBefore, setTo;
    int endFrame;  // -1: still looping at 4 s
    int endPasses;
  } cases[] = {
      {"current + 1 ends after the pass", 0, 72, 3, 90, 3},
      {"a lower count also ends after the pass", 0, 72, 1, 90, 3},
      {"zero loops on", 2, 10, 0, -1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HenFixture f;
    auto s = f.arm->animation.Play("walk", c.startTimes);
    StepFrames(f.w, c.framesBefore);
    s->playTimes = c.setTo;
    StepFrames(f.w, 240 - c.framesBefore);
    EXPECT_EQ(s->currentPlayTimes(), c.endPasses);
    if (c.endFrame < 0) {
      EXPECT_TRUE(s->isPlaying());
      EXPECT_EQ(f.Count("complete:walk"), 0);
    } else {
      EXPECT_TRUE(s->isCompleted());
      ASSERT_EQ(f.Count("complete:walk"), 1);
      EXPECT_EQ(f.eventFrames.back(), c.endFrame);
    }
  }
}

TEST(Armature, CompletedStateIsNotRevivedAndPlayingAnotherStopsAtOnce) {
  HenFixture f;
  auto walk = f.arm->animation.Play("walk", 1);
  // The single pass ends at frame 30, so the state is already complete when its count is raised
  // below.
  StepFrames(f.w, 31);
  ASSERT_TRUE(walk->isCompleted());
  walk->playTimes = 5;
  StepFrames(f.w, 30);
  EXPECT_TRUE(walk->isCompleted());
  EXPECT_FALSE(walk->isPlaying());
  EXPECT_EQ(walk->currentPlayTimes(), 1);

  auto again = f.arm->animation.Play("walk", 0);
  StepFrames(f.w, 10);
  auto hop = f.arm->animation.Play("hop");
  EXPECT_FALSE(again->isPlaying()) << "stopped in the call, not at the next step";
  EXPECT_FALSE(again->isCompleted());
  StepFrames(f.w, 60);
  // It ran for 10 of the 30 frames before hop took over, so no pass was finished, and the 60
  // frames since have added none.
  EXPECT_EQ(again->currentPlayTimes(), 0);
  EXPECT_TRUE(hop->isCompleted());
  // This one is from the first walk; an interrupted run fires no completion event.
  EXPECT_EQ(f.Count("complete:walk"), 1);
  EXPECT_EQ(f.Count("complete:hop"), 1);
  EXPECT_EQ(f.arm->animation.lastAnimationName(), "hop");
}

TEST(Armature, PoseFollowsLinearAndStepKeysAndFadesFromTheCurrentPose) {
  HenFixture f;
  f.arm->animation.Play("walk", 1);
  StepFrames(f.w, 15);
  EXPECT_NEAR(f.body->localPosition().x, 1.0f, 1e-4);
  f.arm->animation.Play("hop");
  EXPECT_NEAR(f.body->localPosition().y, 1.0f, 1e-5) << "pose at time 0 is set when played";
  // 14 frames stop one short of the key at 0.25 s, and the single step after them lands on it.
  StepFrames(f.w, 14);
  EXPECT_NEAR(f.body->localPosition().y, 1.0f, 1e-5) << "step key holds";
  StepFrames(f.w, 1);
  EXPECT_NEAR(f.body->localPosition().y, 3.0f, 1e-5);

  f.body->SetLocalPosition({4, 0, 0});
  auto s = f.arm->animation.FadeIn("walk", 0.5f, 1);
  StepFrames(f.w, 15);  // half the fade; walk samples x = 1
  // The fade blends from the pose at the call, x = 4, to the sampled pose: 4 + (1 - 4) * 0.5 =
  // 2.5. After 30 frames the weight is 1 and the body is at walk's end, x = 2.
  EXPECT_NEAR(f.body->localPosition().x, 2.5f, 1e-3);
  StepFrames(f.w, 15);
  EXPECT_NEAR(f.body->localPosition().x, 2.0f, 1e-4);
  EXPECT_TRUE(s->isCompleted());
}

TEST(Armature, SlotDisplayKeysAndValuesSetByCode) {
  HenFixture f;
  Slot* eye = f.arm->GetSlot("eye");
  ASSERT_TRUE(eye);
  // Set to an index that blink doesn't use, so the 0 read after Play must come from the key.
  eye->SetDisplayIndex(3);
  f.arm->animation.Play("blink");
  EXPECT_EQ(f.eyeDisplay(), 0) << "a key at time 0 is written when played";
  eye->SetDisplayIndex(2);
  StepFrames(f.w, 29);
  EXPECT_EQ(f.eyeDisplay(), 2) << "code's value lasts until the next differing key";
  StepFrames(f.w, 1);
  EXPECT_EQ(f.eyeDisplay(), 1);
  eye->SetDisplayIndex(2);
  // Frame 60 wraps the one-second animation. The last key written was 1, so the 0 at the start is
  // a change and replaces the 2 set by code.
  StepFrames(f.w, 30);
  EXPECT_EQ(f.eyeDisplay(), 0) << "the loop's key at 0 differs from the key before it";

  // One key, looping: every pass reaches it again with the same value, so it never
  // overwrites what code set.
  f.arm->animation.Play("stare");
  EXPECT_EQ(f.eyeDisplay(), 0);
  eye->SetDisplayIndex(1);
  // 100 frames of a 0.5 s animation wrap three times, enough to show that repeated passes leave
  // the value alone.
  StepFrames(f.w, 100);
  EXPECT_EQ(f.eyeDisplay(), 1);
}

TEST(Armature, SlotsDriveTheirNodesSpriteRendererAndBadNamesAreLogged) {
  HenFixture f;
  Node* eyeNode = f.hen->Find("body/eye");
  auto open = std::make_shared<Sprite>();
  auto shut = std::make_shared<Sprite>();
  // This slot is built by hand on the armature's eye node, with two displays and a tint; the
  // fixture's own slot data has no displays.
  Slot slot("eye", eyeNode, {open, shut}, 0, Color(1, 0.5f, 0.5f));
  auto* renderer = eyeNode->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(renderer) << "the slot draws through a sprite renderer on its node";
  EXPECT_EQ(renderer->sprite, open);
  EXPECT_EQ(renderer->color, Color(1, 0.5f, 0.5f));
  slot.SetDisplayIndex(1);
  EXPECT_EQ(renderer->sprite, shut);
  // With two displays the valid indices are 0 and 1. Any other index empties the renderer instead
  // of leaving the last sprite up.
  for (int index : {-1, 2, 7}) {
    slot.SetDisplayIndex(index);
    EXPECT_EQ(slot.display(), nullptr) << index;
    EXPECT_EQ(renderer->sprite, nullptr) << index;
  }

  auto walk = f.arm->animation.Play("walk");
  LogCapture log;
  EXPECT_EQ(f.arm->animation.Play("fly"), nullptr);
  EXPECT_TRUE(log.Contains("no animation \"fly\"", LogLevel::Error));
  EXPECT_TRUE(walk->isPlaying()) << "a failed play leaves the running state alone";
}

TEST(Armature, StatesOutliveTheirArmatureAndOnlyActiveArmaturesAdvance) {
  HenFixture f;
  auto s = f.arm->animation.Play("walk", 0);
  f.hen->SetActive(false);
  StepFrames(f.w, 40);
  // 40 active frames would have finished a pass, so 0 shows that time stands still while the hen
  // is inactive.
  EXPECT_EQ(s->currentPlayTimes(), 0);
  f.hen->SetActive(true);
  StepFrames(f.w, 40);
  EXPECT_EQ(s->currentPlayTimes(), 1);
  Destroy(f.hen);
  StepFrames(f.w, 1);
  // The state is still readable after its armature is gone, but it has stopped. The 60 further
  // frames would be two passes, yet the count stays at 1.
  EXPECT_FALSE(s->isPlaying());
  StepFrames(f.w, 60);
  EXPECT_EQ(s->currentPlayTimes(), 1);
}

}  // namespace
}  // namespace tt
