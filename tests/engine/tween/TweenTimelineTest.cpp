/*
 * Checks tweens over time: loops, delays, pausing, restarting, killing, and the moment within a
 * frame at which a tween moves. The tests step a world by frames or seconds and compare the
 * target's value with the exact list of callbacks that fired. A tween reads its start value when
 * it first runs, not when it is made, and a finished tween dies unless auto-kill is off. Several
 * checks land on an exact frame, so changing a step count changes what they prove.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using test::StepFrames;
using Calls = std::vector<std::string>;

// Rounds to the nearest frame, so a product just under a whole number, as decimal seconds can
// give, does not lose a frame.
void StepSeconds(World& w, double seconds) {
  StepFrames(w, static_cast<int>(std::lround(seconds * 60)));
}

/// Records the callbacks of a tween in the order they fire.
Tween Recorded(Tween t, Calls& calls) {
  // The callbacks hold a reference to the list, so it must stay alive while they can fire. A
  // normal run adds one step for each cycle, then complete, then kill.
  return t.OnStepComplete([&calls] { calls.push_back("step"); })
      .OnComplete([&calls] { calls.push_back("complete"); })
      .OnKill([&calls] { calls.push_back("kill"); });
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  Ease ease;
  double at;  // seconds after the start of a 1 s tween of x from 0 to 1
  float x;
  bool complete;
};

TEST(TweenLoops, EndValuesAndMidCyclePositions) {
  // The whole part of the time picks the cycle and the rest the place in it. At 11.25 s an endless
  // yoyo is a quarter into an odd, backward cycle and shows 0.75; incremental loops at 2.5 s have
  // two full units behind them and show 2.5.
  const LoopCase cases[] = {
      {"odd yoyo ends at the far end", 3, LoopType::Yoyo, Ease::Linear, 3.0, 1, true},
      {"even yoyo ends at the start", 2, LoopType::Yoyo, Ease::Linear, 2.0, 0, true},
      // Backward cycles retrace the eased path: 0.25 s into cycle two shows ease(0.75).
      {"yoyo retraces the eased path", 2, LoopType::Yoyo, Ease::OutQuad, 1.25, 0.9375f, false},
      {"restart jumps back", 2, LoopType::Restart, Ease::Linear, 1.5, 0.5f, false},
      {"restart ends at the end", 2, LoopType::Restart, Ease::Linear, 2.0, 1, true},
      {"incremental adds up", 3, LoopType::Incremental, Ease::Linear, 2.5, 2.5f, false},
      {"incremental ends after all cycles", 3, LoopType::Incremental, Ease::Linear, 3.0, 3, true},
      {"zero loops mean one", 0, LoopType::Yoyo, Ease::Linear, 1.0, 1, true},
      {"endless keeps going", -1, LoopType::Yoyo, Ease::Linear, 10.5, 0.5f, false},
      {"endless yoyo backward", -1, LoopType::Yoyo, Ease::Linear, 11.25, 0.75f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Node* n = w.CreateNode("n");
    int completes = 0;
    Tween t = Tweens::MoveX(n, 1, 1).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completes;
    });
    StepSeconds(w, c.at);
    EXPECT_NEAR(n->position().x, c.x, 1e-4);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
    // Auto-kill is on by default, so the handle goes dead in the same step that completes the
    // tween.
    EXPECT_EQ(t.IsActive(), !c.complete);
    if (!c.complete) continue;
    StepSeconds(w, 2);  // nothing fires twice, nothing moves after the end
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(n->position().x, c.x, 1e-4);
  }
}

TEST(TweenLoops, DelayOnlyBeforeTheFirstCycleAndStartReadAfterIt) {
  World w;
  Node* n = w.CreateNode("n");
  Calls calls;
  Tween t = Recorded(Tweens::Move(n, {10, 0, 0}, 1), calls)
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .SetLoops(2, LoopType::Restart);
  StepSeconds(w, 0.25);
  n->SetPosition({4, 3, 0});  // moved after the tween was made, before its delay ended
  StepSeconds(w, 0.2);
  EXPECT_EQ(n->position(), Vec3(4, 3, 0)) << "untouched during the delay";
  EXPECT_TRUE(t.IsPlaying()) << "a delayed tween counts as playing";
  // One second has now passed: the delay and half a cycle. The start was read as (4, 3) when the
  // delay ended, so the midpoint towards (10, 0) is (7, 1.5).
  StepSeconds(w, 0.55);  // 0.5 s into the first cycle
  EXPECT_NEAR(n->position().x, 7, 1e-3);
  EXPECT_NEAR(n->position().y, 1.5f, 1e-3);
  // Restart loops go back to the start read after the delay, so x is 7 again.
  StepSeconds(w, 1.0);  // 0.5 s into the second cycle: no second delay
  EXPECT_NEAR(n->position().x, 7, 1e-3);
  StepSeconds(w, 0.5);
  EXPECT_EQ(calls, (Calls{"step", "step", "complete", "kill"}));
  EXPECT_EQ(n->position(), Vec3(10, 0, 0));
}

// Expected result of killing a tween, with or without completing it first.
struct KillCase {
  const char* name;
  int loops;
  LoopType type;
  bool complete;
  Calls calls;
  float x;  // where x ends, killed half-way through the first cycle of 0 -> 10
};

TEST(TweenKill, WithAndWithoutCompleting) {
  // Completing jumps to where the last cycle would end: the start for an even yoyo, 3 * 10 = 30
  // for three increments. It skips the step callbacks. An endless tween has no such end, so its
  // completing kill acts like a plain one.
  const KillCase cases[] = {
      {"plain kill stays put", 1, LoopType::Restart, false, {"kill"}, 5},
      {"completing kill jumps to the end", 1, LoopType::Restart, true, {"complete", "kill"}, 10},
      {"completing an even yoyo ends at the start",
       2,
       LoopType::Yoyo,
       true,
       {"complete", "kill"},
       0},
      {"completing incremental loops adds them all",
       3,
       LoopType::Incremental,
       true,
       {"complete", "kill"},
       30},
      {"an endless tween never completes", -1, LoopType::Restart, true, {"kill"}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Node* n = w.CreateNode("n");
    Calls calls;
    Tween t =
        Recorded(Tweens::MoveX(n, 10, 1), calls).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    StepSeconds(w, 0.5);
    t.Kill(c.complete);
    EXPECT_EQ(calls, c.calls);
    EXPECT_NEAR(n->position().x, c.x, 1e-3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    StepSeconds(w, 1);
    // Neither call may move the node or fire a callback again, which the repeated checks below
    // confirm.
    t.Kill(true);  // a dead handle ignores everything
    t.Restart();
    StepSeconds(w, 1);
    EXPECT_EQ(calls, c.calls);
    EXPECT_NEAR(n->position().x, c.x, 1e-3);
  }
}

TEST(TweenKill, CompletingBeforeTheDelayEndsReadsTheStartFirst) {
  World w;
  Node* n = w.CreateNode("n");
  n->SetPosition({2, 0, 0});
  Tween t = Tweens::MoveX(n, 5, 1).SetDelay(1).SetLoops(2, LoopType::Incremental);
  StepSeconds(w, 0.5);
  // Half the delay is still to come, so the start of 2 has not been read. The kill must read it
  // before it can work out the increment from 2 to 5.
  t.Kill(true);
  EXPECT_NEAR(n->position().x, 8, 1e-4);  // 2 + two increments of 3
}

TEST(TweenKill, KillAllTweensOfATarget) {
  World w;
  Node* a = w.CreateNode("a");
  Node* b = w.CreateNode("b");
  Calls calls;
  Tween ta1 = Recorded(Tweens::MoveX(a, 1, 1), calls);
  Tween ta2 = Tweens::Scale(a, 2.0f, 1);
  Tween tb = Tweens::MoveX(b, 1, 1);
  StepSeconds(w, 0.5);
  // Returns the number of tweens killed. Only the first of the two records its callbacks, so the
  // list holds one pair.
  EXPECT_EQ(Tweens::Kill(a, true), 2);
  EXPECT_EQ(calls, (Calls{"complete", "kill"}));
  EXPECT_EQ(a->position().x, 1);
  EXPECT_EQ(a->localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(tb.IsPlaying());
  // The target has no tweens left, so a second kill finds none, and the one counted below belongs
  // to the other node.
  EXPECT_EQ(Tweens::Kill(a), 0);
  EXPECT_EQ(w.Get<TweenManager>().ActiveCount(), 1);
}

TEST(TweenPlayback, PausePlayRestartAndAutoKillOff) {
  World w;
  Node* n = w.CreateNode("n");
  Calls calls;
  Tween t = Recorded(Tweens::MoveX(n, 10, 1), calls).SetEase(Ease::Linear).SetAutoKill(false);
  StepSeconds(w, 0.5);
  t.Pause();
  StepSeconds(w, 1);
  EXPECT_NEAR(n->position().x, 5, 1e-3) << "pause holds";
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  t.Play();
  StepSeconds(w, 0.25);
  EXPECT_NEAR(n->position().x, 7.5f, 1e-3);
  StepSeconds(w, 0.5);
  // This adds up to 1.25 s of playing, as the paused second does not count. With auto-kill off
  // there is no kill entry.
  EXPECT_EQ(calls, (Calls{"step", "complete"})) << "kept alive after completing";
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());

  n->SetPosition({3, 0, 0});
  t.Play();  // a finished tween does not play again
  StepSeconds(w, 0.5);
  EXPECT_EQ(n->position().x, 3);
  EXPECT_FALSE(t.IsPlaying());

  // The delay has no effect on the finished tween until Restart runs it from the beginning.
  t.SetDelay(0.5f);
  t.Restart();
  // The rewind happens inside the call and goes to the 0 read on the first run, not to the 3 set
  // by hand since.
  EXPECT_EQ(n->position().x, 0) << "restart rewinds to the start values read first";
  EXPECT_TRUE(t.IsPlaying());
  StepFrames(w, 29);
  EXPECT_EQ(n->position().x, 0) << "and waits for the delay again";
  // 60 frames after the restart, half a second went to the delay and half to the tween, so x is
  // midway at 5.
  StepFrames(w, 31);
  EXPECT_NEAR(n->position().x, 5, 1e-3);
  t.Kill();
  EXPECT_EQ(calls, (Calls{"step", "complete", "kill"}));
}

TEST(TweenPlayback, ZeroLengthTweenCompletesOnItsFirstUpdate) {
  World w;
  Node* n = w.CreateNode("n");
  Calls calls;
  // With no length, all three cycles end in the same update. Each still reports its step, and the
  // increments of 4 add up to 12.
  Recorded(Tweens::MoveX(n, 4, 0), calls).SetLoops(3, LoopType::Incremental);
  EXPECT_EQ(n->position().x, 0) << "nothing happens before the tween update";
  StepFrames(w, 1);
  EXPECT_EQ(calls, (Calls{"step", "step", "step", "complete", "kill"}));
  EXPECT_EQ(n->position().x, 12);
}

TEST(TweenUpdate, KilledInTheUpdateStopsAtOnceAndNewTweensWaitForTheNext) {
  World w;
  Node* a = w.CreateNode("a");
  Node* b = w.CreateNode("b");
  Node* c = w.CreateNode("c");
  // Both handles are declared ahead of the callback that captures them by reference; one is
  // assigned only after that callback has been set.
  Tween later;
  Tween made;
  // `first` is stepped before `later`, so its callback runs before `later` moves.
  Tween first = Tweens::MoveX(a, 1, 0.5f).OnComplete([&] {
    later.Kill();
    made = Tweens::MoveX(c, 1, 1).SetEase(Ease::Linear);
  });
  later = Tweens::MoveX(b, 1, 1).SetEase(Ease::Linear);
  // Stops one frame short of the first tween's end, so the next frame alone shows what its
  // callback does.
  StepFrames(w, 29);
  float bBefore = b->position().x;
  StepFrames(w, 1);  // `first` completes here
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_EQ(b->position().x, bBefore) << "a tween killed in the update does not move in it";
  EXPECT_TRUE(made.IsPlaying());
  c->SetPosition({0.5f, 0, 0});  // a tween made in the update has not read its start yet
  StepFrames(w, 1);
  // The start is read as 0.5 in this frame, which leaves 0.5 to travel in 60 frames; one frame
  // covers 0.5 / 60.
  EXPECT_NEAR(c->position().x, 0.5f + 0.5f / 60, 1e-5);
  EXPECT_EQ(w.Get<TweenManager>().ActiveCount(), 1);
}

TEST(TweenUpdate, MadeInAFrameUpdateMovesInThatFrame) {
  struct Starter : Component {
    Tween t;
    void Update() override {
      // An empty handle tests false, so the first Update makes the tween. Tweens are stepped after
      // the components' Update, which is why it has already moved by the end of that frame.
      if (!t) t = Tweens::MoveX(node(), 1, 1).SetEase(Ease::Linear);
    }
  };
  World w;
  Node* n = w.CreateNode("n");
  n->AddComponent<Starter>();
  StepFrames(w, 1);
  EXPECT_NEAR(n->position().x, 1.0f / 60, 1e-5);
}

struct Holder : Component {
  float value = 0;
};

TEST(TweenTargets, DestroyedTargetKillsTheTweenWithoutTouchingIt) {
  World w;
  Node* n = w.CreateNode("n");
  Node* child = w.CreateNode("child", n);
  auto* holder = w.CreateNode("h")->AddComponent<Holder>();
  Calls calls;
  Tween move = Recorded(Tweens::Move(child, {5, 0, 0}, 1), calls);
  Tween delayed = Recorded(Tweens::Scale(n, 2.0f, 1).SetDelay(0.5f), calls);
  // The getter and setter capture the component: they must not run once it is gone.
  Tween value = Recorded(Tweens::To(
                             holder, [holder] { return holder->value; },
                             [holder](float v) { holder->value = v; }, 1.0f, 1),
                         calls);
  StepSeconds(w, 0.25);
  // The tween on the child has to notice the loss too, although only its parent is destroyed.
  Destroy(n);  // still answers until the end of the frame
  DestroyImmediate(holder);
  StepFrames(w, 1);
  EXPECT_TRUE(move.IsActive()) << "the node lived through this frame's tween update";
  // The node went at the end of the last frame, so this update is the first to find the target
  // missing. The tween is then dropped without even its kill callback.
  StepFrames(w, 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_TRUE(calls.empty()) << "callbacks belong to what died with the target";
  move.Kill(true);
  EXPECT_EQ(w.Get<TweenManager>().ActiveCount(), 0);
}

TEST(TweenTargets, NullTargetLogsAndGivesAnEmptyHandle) {
  World w;
  Log::SetConsole(false);
  LogCapture log;
  Ref<Node> gone = w.CreateNode("gone");
  // The ref reads null from here on, so the tween below is asked to act on no target.
  DestroyImmediate(gone.get());
  // The setters chained onto an empty handle must do nothing, so callers need not test it before
  // configuring a tween.
  Tween t = Tweens::Move(gone.get(), {1, 0, 0}, 1).SetEase(Ease::OutBounce).OnComplete([] {});
  Tween v = Tweens::To(
      nullptr, [] { return 0.0f; }, [](float) {}, 1.0f, 1);
  Tween f = Tweens::Fade(static_cast<ColorHolder*>(nullptr), 0, 1);
  Log::SetConsole(true);
  // One error for each of the three tweens asked for; the chained setters add none.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("target is null or destroyed", LogLevel::Error));
  for (Tween* h : {&t, &v, &f}) {
    EXPECT_FALSE(h->IsActive());
    h->Kill(true);
    h->Restart();
    EXPECT_FALSE(h->IsPlaying());
  }
  EXPECT_FALSE(Tween().IsActive());
}

// One point on an ease curve: both the time and the expected value are fractions, with 1 as the
// whole.
struct EaseCase {
  Ease ease;
  float t, value;
};

TEST(TweenEase, ValuesAtPoints) {
  // The points fall on both halves of the in-out curves and on all four arcs of the bounce.
  // InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at a quarter and mirrors that to 0.875 at three
  // quarters.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::OutQuad, 0.2f, 0.36f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f},       {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5);
    // Each ease listed must begin at 0 and end at 1, or a tween would miss its start or end value.
    EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6);
  }
  World w;
  Node* n = w.CreateNode("n");
  Tweens::MoveX(n, 1, 1);
  StepSeconds(w, 0.5);
  // OutQuad gives 1 - 0.5 * 0.5 = 0.75 at half time, where a linear ease would give 0.5.
  EXPECT_NEAR(n->position().x, 0.75f, 1e-4) << "the default ease is OutQuad";
}

}  // namespace
}  // namespace tt
