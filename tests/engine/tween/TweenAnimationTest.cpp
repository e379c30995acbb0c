/*
 * Steps a tween component frame by frame and checks when its tween is built, how it moves the node
 * and when it ends. The tween is built on the first stepped frame with the node active, so the
 * tests set the fields before that, and a Play, Pause or Kill called earlier takes effect once
 * that frame comes. Step counts stand for time at 60 frames a second, so 30 steps are half a
 * second.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using test::StepFrames;

TEST(TweenAnimation, BuildsAtStartWithItsFieldsAndRestartsOnlyWhenKeptAlive) {
  for (bool autoKill : {true, false}) {
    SCOPED_TRACE(autoKill ? "dies on completion" : "kept alive");
    World w;
    Node* n = w.CreateNode("n");
    n->SetLocalPosition({0, 1, 0});
    auto* anim = n->AddComponent<TweenAnimation>();
    // Fields set after the component was added, as code-built nodes do.
    anim->animationType = TweenAnimationType::LocalMoveY;
    anim->endFloat = 2;
    anim->isRelative = true;
    anim->duration = 0.5f;
    anim->loops = 3;
    anim->loopType = LoopType::Yoyo;
    anim->autoKill = autoKill;
    int completes = 0;
    anim->onComplete.AddListener([&] { ++completes; });
    EXPECT_FALSE(anim->tween().IsActive()) << "nothing is built before Start";
    // Three loops of 0.5 s take 90 frames, and one more leaves room for the frame that builds the
    // tween.
    StepFrames(w, 91);
    EXPECT_EQ(completes, 1);
    // The relative end is 1 + 2 = 3. Yoyo runs up, down and up again, so an odd number of loops
    // stops at the far end.
    EXPECT_NEAR(n->localPosition().y, 3, 1e-4);
    EXPECT_EQ(anim->tween().IsActive(), !autoKill);

    anim->Restart();
    // 15 frames are a quarter of a second, the middle of the first upward loop, so a restarted
    // node is between 1 and 3. The 80 that follow carry it past the 90 it needs to complete again.
    StepFrames(w, 15);
    if (autoKill) {
      EXPECT_NEAR(n->localPosition().y, 3, 1e-4) << "a dead animation does not restart";
    } else {
      EXPECT_GT(n->localPosition().y, 1.5f);
      EXPECT_LT(n->localPosition().y, 3.0f);
      StepFrames(w, 80);
      EXPECT_EQ(completes, 2);
    }
  }
}

TEST(TweenAnimation, AutoPlayOffWaitsForPlayAndPauseHolds) {
  World w;
  Node* n = w.CreateNode("n");
  TweenAnimation* anim;
  {
    World::BuildScope scope(w);  // as a content file builds it
    anim = n->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimationType::Scale;
    anim->endValue = {2, 2, 2};
    anim->ease = Ease::Linear;
    anim->autoPlay = false;
    anim->loops = -1;
  }
  StepFrames(w, 30);
  EXPECT_EQ(n->localScale(), Vec3(1, 1, 1));
  // Turning autoPlay off does not put off the building: the tween exists, but holds the node at
  // its starting scale.
  EXPECT_TRUE(anim->tween().IsActive());
  anim->Play();
  StepFrames(w, 30);
  // Half a second of a linear run from 1 to 2. The 30 frames spent waiting do not count towards
  // it.
  EXPECT_NEAR(n->localScale().x, 1.5f, 1e-3);
  anim->Pause();
  StepFrames(w, 30);
  EXPECT_NEAR(n->localScale().x, 1.5f, 1e-3);
  EXPECT_FALSE(anim->tween().IsPlaying());
  anim->Kill();
  EXPECT_FALSE(anim->tween().IsActive());
}

TEST(TweenAnimation, InactiveNodeBuildsWhenFirstActiveAndDestroyingTheComponentKills) {
  World w;
  Node* n = w.CreateNode("n");
  n->SetActive(false);
  auto* anim = n->AddComponent<TweenAnimation>();
  anim->animationType = TweenAnimationType::Move;
  anim->endValue = {4, 0, 0};
  StepFrames(w, 10);
  EXPECT_FALSE(anim->tween().IsActive());
  n->SetActive(true);
  StepFrames(w, 1);
  // A copy of the handle, because anim is gone after the destroy and can no longer be asked for
  // its tween.
  Tween t = anim->tween();
  EXPECT_TRUE(t.IsPlaying());
  DestroyImmediate(anim);
  EXPECT_FALSE(t.IsActive());
}

// A node shown and told to play in one frame: the call comes before the animation's Start.
TEST(TweenAnimation, WhatIsAskedBeforeTheFirstFrameActsOnceBuilt) {
  enum class Call { Play, Restart, Pause, Kill, PlayThenPause };
  struct Case {
    const char* name;
    bool autoPlay;
    Call call;
    bool moves;
    bool alive;
  } cases[] = {
      {"play, waiting for play", false, Call::Play, true, true},
      {"restart, waiting for play", false, Call::Restart, true, true},
      {"pause, playing at start", true, Call::Pause, false, true},
      {"kill", true, Call::Kill, false, false},
      {"the last call wins", false, Call::PlayThenPause, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Node* n = w.CreateNode("mole");
    n->SetActive(false);
    auto* anim = n->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimationType::LocalMoveY;
    anim->endFloat = 1;
    anim->ease = Ease::Linear;
    anim->autoPlay = c.autoPlay;
    // Passes with the node off, so nothing is built yet when the call below is made.
    StepFrames(w, 1);
    n->SetActive(true);
    switch (c.call) {
      case Call::Play:
        anim->Play();
        break;
      case Call::Restart:
        anim->Restart();
        break;
      case Call::Pause:
        anim->Pause();
        break;
      case Call::Kill:
        anim->Kill();
        break;
      case Call::PlayThenPause:
        anim->Play();
        anim->Pause();
        break;
    }
    StepFrames(w, 30);
    // Half a second of a linear move to 1 reaches about 0.5 and a held node stays at 0, so 0.4
    // tells them apart with room for the starting frame.
    EXPECT_EQ(n->localPosition().y > 0.4f, c.moves) << n->localPosition().y;
    EXPECT_EQ(anim->tween().IsActive(), c.alive);
  }
}

TEST(TweenAnimation, FadeWithoutAColourHolderLogs) {
  World w;
  Node* n = w.CreateNode("lamp");
  auto* anim = n->AddComponent<TweenAnimation>();
  anim->animationType = TweenAnimationType::Fade;
  // Keeps the expected error out of the test output while LogCapture records it.
  Log::SetConsole(false);
  LogCapture log;
  StepFrames(w, 1);
  Log::SetConsole(true);
  EXPECT_TRUE(log.Contains("TweenAnimation on \"lamp\": no colour holder", LogLevel::Error));
  EXPECT_FALSE(anim->tween().IsActive());
  // Nothing is checked afterwards: the call only has to return normally although no tween was
  // built.
  anim->Restart();
}

}  // namespace
}  // namespace tt
