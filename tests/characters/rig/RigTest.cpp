/*
 * Checks how a figure's rig answers fingers, timers and changes of face, and how the end of an
 * animation is noticed. The rig tests step a Wardrobe figure through frames and read its limb
 * angles or the sprite on its head. The animation tests need only a bare World with an armature:
 * DragonPlayFinish is called repeatedly with a state variable that it clears when done, while
 * PlayOnce reports through its events.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/ArmatureUtil.h"
#include "characters/PlayOnce.h"
#include "engine/base/Random.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

// Gives a signed angle: a limb tilted by -4 degrees reads as 356, and 356 - 360 is -4 again.
float LimbAngle(OrderContrl* o, const char* limb) {
  float z = o->node()->Find(limb)->localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

TEST(Rig, LimbsTiltAgainstTheFingersSidewaysMoveAndStraightenWhenItRests) {
  Wardrobe t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  Vec2 at = t.Screen({0, -1});
  t.input().PressFinger(3, at);
  t.Frames(2);
  ASSERT_TRUE(t.Rig(cat).isclick);
  EXPECT_EQ(t.Rig(cat).FingerID, 3);
  // Ten pixels to the right in one frame tilt all four limbs by -4 degrees; the next frame has no
  // move, so they go straight back to 0.
  t.input().MoveFinger(3, at + Vec2{10, 0});
  t.Frames(1);
  for (const char* limb : {"zuoshou", "youshou", "zuotui", "youtui"})
    EXPECT_NEAR(LimbAngle(cat, limb), -4, 1e-3) << limb;
  t.Frames(1);
  for (const char* limb : {"zuoshou", "youshou", "zuotui", "youtui"})
    EXPECT_NEAR(LimbAngle(cat, limb), 0, 1e-3) << limb;
  t.input().ReleaseFinger(3, at + Vec2{10, 0});
  t.Frames(1);
  EXPECT_FALSE(t.Rig(cat).isclick);
  // INT_MIN stands for no finger, which keeps it apart from finger 0.
  EXPECT_EQ(t.Rig(cat).FingerID, INT_MIN);
}

TEST(Rig, FingerZeroEndingAnywhereStraightensAFigureThatWasNeverDragged) {
  Wardrobe t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  // Before any drag the rig's finger is 0, so the end of a real finger 0 matches it even far from
  // the figure.
  EXPECT_EQ(t.Rig(cat).FingerID, 0);
  // Bent by hand, since no drag has tilted the limb and there would be nothing to straighten.
  cat->node()->Find("zuoshou")->SetLocalEulerAngles({0, 0, 30});
  t.input().PressFinger(0, {5, 5});
  t.input().ReleaseFinger(0, {5, 5});
  t.Frames(2);
  EXPECT_NEAR(LimbAngle(cat, "zuoshou"), 0, 1e-3);
  EXPECT_EQ(t.Rig(cat).FingerID, INT_MIN);
}

TEST(Rig, BlinkIntervalIsAWholeNumberOfSecondsFromSevenToTen) {
  Wardrobe t;
  std::set<float> seen;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    // Seeded before the figure exists, so that its interval is drawn from this seed.
    Random::Seed(seed);
    OrderContrl* o = t.Figure("mao", {0, -2, 0});
    t.Frames(1);
    seen.insert(t.Rig(o).time);
  }
  // The set drops repeats, so equality demands that all four values turn up and that nothing else
  // does, fractions included.
  EXPECT_EQ(seen, (std::set<float>{7, 8, 9, 10}));
}

TEST(Rig, BlinksOnlyFromTheOrdinaryFaceOfAnAwakeFigureAndTheTimerRestartsAnyway) {
  struct Case {
    const char* name;
    void (*before)(character&);
    const char* faceAtBlink;
  } cases[] = {
      {"ordinary", [](character&) {}, "blink"},
      {"smiling", [](character& c) { c.SmileFace(); }, "smile"},
      {"eating", [](character& c) { c.EatFace(); }, "eat"},
      {"asleep", [](character& c) { c.Sleep(); }, "blink"},
  };
  for (const Case& k : cases) {
    Wardrobe t;
    OrderContrl* o = t.Figure("mao", {0, -2, 0});
    t.Frames(1);
    character& c = t.Rig(o);
    // Brings the blink forward from at least 7 s to half a second, so it falls due within the wait
    // below.
    c.time = 0.5f;
    k.before(c);
    t.Seconds(0.5f);
    auto* head = o->node()->Find("tou")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(head->sprite->name, k.faceAtBlink) << k.name;
    // The sleeping face is the blink sprite too, so the sprite alone cannot tell a sleeper's
    // blink. The timer starting over is what shows that the moment came in every case.
    EXPECT_LT(c.nowTime, 0.05f) << k.name;
  }
}

TEST(Rig, ABlinkReopensTheEyesAfterATenthOfASecond) {
  Wardrobe t;
  OrderContrl* o = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  auto* head = o->node()->Find("tou")->GetComponent<SpriteRenderer>();
  t.Rig(o).BlinKFace();
  EXPECT_EQ(head->sprite, t.blink);
  // A tenth of a second ends between the fifth and the seventh frame, so the eyes are looked at on
  // both sides of it.
  t.Frames(5);
  EXPECT_EQ(head->sprite, t.blink);
  t.Frames(2);
  EXPECT_EQ(head->sprite, t.general);
}

TEST(Rig, TheEatsScheduledReturnReplacesALaterSmileAndKeepsASleeperAsleep) {
  Wardrobe t;
  OrderContrl* awake = t.Figure("mao", {-3, -2, 0});
  OrderContrl* asleep = t.Figure("zhu", {3, -2, 0});
  t.Frames(1);
  auto head = [](OrderContrl* o) {
    return o->node()->Find("tou")->GetComponent<SpriteRenderer>()->sprite;
  };
  t.Rig(asleep).Sleep();
  t.Rig(awake).EatFace();
  t.Rig(asleep).EatFace();
  EXPECT_EQ(head(awake), t.eat);
  EXPECT_EQ(head(asleep), t.eat);
  t.Seconds(0.5f);
  t.Rig(awake).SmileFace();
  // The return is timed from EatFace, not from the smile: 0.5 + 0.75 = 1.25 s still shows the
  // smile, and 1.35 s shows it replaced.
  t.Seconds(0.75f);
  EXPECT_EQ(head(awake), t.smile);
  t.Seconds(0.1f);
  EXPECT_EQ(head(awake), t.general);
  EXPECT_EQ(head(asleep), t.blink);
}

// The faces reach the rig through the placeable object, which knows the rig only as a Figure.
TEST(Rig, ALiftedFigureSmilesAndIsPutDownAwakeWithItsOrdinaryFace) {
  Wardrobe t;
  OrderContrl* o = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  t.Rig(o).Sleep();
  auto head = [&] { return o->node()->Find("tou")->GetComponent<SpriteRenderer>()->sprite; };
  const Vec2 at = t.Screen({0, -1}), to = at + Vec2{40, 0};
  t.input().PressFinger(1, at);
  t.Frames(1);
  ASSERT_TRUE(o->drag()->isClick);
  EXPECT_EQ(head(), t.smile);
  t.input().MoveFinger(1, to);
  t.Frames(1);
  t.input().ReleaseFinger(1, to);
  t.Frames(2);
  EXPECT_FALSE(t.Rig(o).isSleep) << "putting a figure down wakes it";
  EXPECT_EQ(head(), t.general);
}

TEST(Rig, AFigureWithoutAHeadLogsItAndIgnoresFaces) {
  Wardrobe t;
  OrderContrl* o = t.Figure("mao", {0, -2, 0});
  // Removed before the first frame, so the rig never gets to see a head.
  DestroyImmediate(o->node()->Find("tou"));
  OrderContrl* headless = t.Figure("gou", {3, -2, 0});
  DestroyImmediate(headless->node()->Find("tou"));
  headless->GetComponent<character>()->time = 0;
  t.Frames(1);
  EXPECT_TRUE(t.log.Contains("gou找不到头", LogLevel::Error));
  character& c = t.Rig(headless);
  c.SmileFace();
  c.EatFace();
  c.BlinKFace();
  c.Sleep();
  c._Awake();
  // Longer than the longest blink interval of 10 s, so a blink also falls due without a head.
  t.Seconds(11);
  EXPECT_FALSE(c.isSleep);
}

TEST(PlayFinish, RunsTheCallbackOnceWhenTheStateHasStopped) {
  World w;
  Node* n = w.CreateNode("hen");
  Armature* arm = MakeArmature(n, {"dj_1"}, 0.5f, true);
  int calls = 0;
  auto count = [&] { ++calls; };
  std::shared_ptr<AnimationState> none;
  ArmatureUtil::DragonPlayFinish(none, count);
  EXPECT_EQ(calls, 0);

  // Zero means looping without end, so this state would never stop by itself.
  std::shared_ptr<AnimationState> state = arm->animation.Play("dj_1", 0);
  StepFrames(w, 45);  // into the second pass of an endless loop
  ArmatureUtil::DragonPlayFinish(state, count);
  // The call lets the loop end with the pass it is in, and the callback waits for that.
  EXPECT_EQ(state->playTimes, 1);
  EXPECT_EQ(calls, 0);
  StepFrames(w, 20);  // the current pass ends
  ArmatureUtil::DragonPlayFinish(state, count);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(state, nullptr);
  // The variable was cleared when the callback ran, so calling again does nothing, which makes it
  // fit for calling every frame.
  ArmatureUtil::DragonPlayFinish(state, count);
  EXPECT_EQ(calls, 1);
}

TEST(PlayFinish, TheCallbackMayChainAnotherAnimationIntoTheSameVariable) {
  World w;
  Node* n = w.CreateNode("hen");
  Armature* arm = MakeArmature(n, {"dj_1", "dj_2"});
  std::shared_ptr<AnimationState> state = arm->animation.Play("dj_1");
  StepFrames(w, 31);
  // The state has to be cleared before the callback runs; clearing it afterwards would wipe out
  // the dj_2 state just stored there.
  ArmatureUtil::DragonPlayFinish(state, [&] { state = arm->animation.Play("dj_2"); });
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->name(), "dj_2");
}

TEST(PlayOnce, PlaysOnceThenReturnsToTheDefaultAndBlankNamesDoNothing) {
  World w;
  Node* n = w.CreateNode("cow");
  Armature* arm = MakeArmature(n, {"idle", "moo"});
  auto* p = n->AddComponent<PlayOnce>();
  p->DefaulStateName = "idle";
  int played = 0, over = 0;
  p->PlayEvent.AddListener([&] { ++played; });
  p->OverEvent.AddListener([&] { ++over; });
  StepFrames(w, 1);
  for (const char* blank : {"", "   "}) p->Play(blank);
  EXPECT_EQ(played, 0);
  EXPECT_EQ(p->PlayState, nullptr);
  p->Play("moo");
  EXPECT_EQ(played, 1);
  EXPECT_EQ(arm->animation.lastAnimationName(), "moo");
  StepFrames(w, 40);
  EXPECT_EQ(over, 1);
  EXPECT_EQ(arm->animation.lastAnimationName(), "idle");
  // The default animation has had as many frames as "moo" had, yet it raises no second OverEvent.
  StepFrames(w, 40);
  EXPECT_EQ(over, 1);
}

}  // namespace
}  // namespace tt::test
