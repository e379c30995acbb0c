/*
 * Checks how a ParticleSystem emits, ages and draws its particles. Time moves in two ways:
 * StepFrames runs whole world frames of 1/60 s, while Simulate advances one system by a chosen
 * number of seconds. The last test goes on through CollectDraws, to see how a particle's age
 * becomes the size and colour of a draw item.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawCollector.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

// A one-shot system with a burst of 12, no steady rate and a lifetime of half its one-second
// cycle. The tests change just the fields they need before calling Play.
struct Fixture {
  World world;
  Node* node = world.CreateNode("eat");
  ParticleSystem* ps = nullptr;
  Fixture() {
    World::BuildScope scope(world);  // so the fields below are set before OnEnable
    ps = node->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1;
    ps->burstCount = 12;
    ps->rateOverTime = 0;
    ps->startLifetime = 0.5f;
  }
};

TEST(ParticleSystem, BurstLivesItsLifetimeThenStops) {
  Fixture f;
  test::StepFrames(f.world, 1);
  EXPECT_FALSE(f.ps->isPlaying());
  EXPECT_EQ(f.ps->particleCount(), 0);
  f.ps->Play();
  EXPECT_EQ(f.ps->particleCount(), 12);
  EXPECT_TRUE(f.ps->isPlaying());
  // Frames add up from Play: 27 make 0.45 s, 31 make about 0.52 s and 62 make about 1.03 s. These
  // lie on either side of the 0.5 s lifetime and past the 1 s cycle, with a margin for rounding.
  test::StepFrames(f.world, 27);  // 0.45 s
  EXPECT_EQ(f.ps->particleCount(), 12);
  test::StepFrames(f.world, 4);  // past 0.5 s
  EXPECT_EQ(f.ps->particleCount(), 0);
  EXPECT_TRUE(f.ps->isPlaying()) << "the one-second cycle is still running";
  test::StepFrames(f.world, 31);
  EXPECT_FALSE(f.ps->isPlaying());
  f.ps->Play();
  EXPECT_EQ(f.ps->particleCount(), 12) << "a finished system plays again";
}

TEST(ParticleSystem, RateLoopAndBurstEachCycle) {
  Fixture f;
  f.ps->rateOverTime = 30;
  f.ps->burstCount = 5;
  // Ten seconds outlasts the whole test, so no particle dies and the counts are pure emission.
  f.ps->startLifetime = 10;
  f.ps->loop = true;
  f.ps->Play();
  f.ps->Play();  // already playing: no second burst
  for (int i = 0; i < 10; ++i) f.ps->Simulate(0.1f);
  // 5 + 30 over the first second + the next cycle's burst.
  EXPECT_EQ(f.ps->particleCount(), 5 + 30 + 5);
  f.ps->maxParticles = 41;
  // Half a second at 30 per second would lift the 40 living particles to 55; the limit lets in
  // just one more.
  f.ps->Simulate(0.5f);
  EXPECT_EQ(f.ps->particleCount(), 41);
}

TEST(ParticleSystem, StopPauseClearAndPlayOnAwake) {
  Fixture f;
  f.ps->startLifetime = 1;
  f.ps->Play();
  f.ps->Pause();
  EXPECT_TRUE(f.ps->isPaused());
  // Five seconds exceeds both the lifetime and the cycle, so any ageing during the pause would
  // empty the system.
  f.ps->Simulate(5);
  EXPECT_EQ(f.ps->particleCount(), 12) << "paused particles do not age";
  f.ps->Play();
  EXPECT_FALSE(f.ps->isPaused());
  EXPECT_EQ(f.ps->particleCount(), 12) << "resuming does not burst again";
  f.ps->Stop();
  EXPECT_FALSE(f.ps->isEmitting());
  EXPECT_TRUE(f.ps->isPlaying()) << "living particles run out after Stop";
  f.ps->Clear();
  EXPECT_FALSE(f.ps->isPlaying());

  // Clear has removed the old particles, so the 12 counted below come from a new burst, started by
  // the node becoming active again.
  f.node->SetActive(false);
  f.ps->playOnAwake = true;
  f.node->SetActive(true);
  EXPECT_TRUE(f.ps->isPlaying());
  EXPECT_EQ(f.ps->particleCount(), 12);
}

TEST(ParticleSystem, MotionSizeAndColourOverLife) {
  Fixture f;
  f.node->SetPosition({2, 3, 1});
  f.ps->burstCount = 1;
  f.ps->startLifetime = 2;
  f.ps->startSpeed = 4;
  f.ps->direction = 0;
  f.ps->gravity = {0, -10};
  f.ps->startSize = 0.2f;
  f.ps->endSizeScale = 3;
  f.ps->startColor = {1, 0.5f, 0, 1};
  f.ps->endColorScale = {1, 1, 1, 0};
  f.ps->Play();
  f.node->SetPosition({100, 100, 1});  // emitted particles stay in the world
  for (int i = 0; i < 10; ++i) f.ps->Simulate(0.1f);
  // After one second x is 2 + 4 * 1 = 6, so direction 0 points along +x. Exact fall is 5 units;
  // ten steps that update velocity first give 0.1 * (0.1 + ... + 1.0) * 10 = 5.5, and the check
  // below allows for either.
  const auto& p = f.ps->particles().at(0);
  EXPECT_NEAR(p.position.x, 2 + 4 * 1.0f, 1e-3f);
  EXPECT_NEAR(p.velocity.y, -10, 1e-3f);
  EXPECT_LT(p.position.y, 3 - 4);  // fell about 5.5 units (stepped)
  DrawFrame frame;
  CollectDraws(f.world, frame);
  ASSERT_EQ(frame.items.size(), 1u);
  const DrawItem& d = frame.items[0];
  // At half its life the size scale is midway between 1 and 3, so 0.2 * 2 = 0.4. The colour scale
  // works the same way: alpha is halved, while green keeps its 0.5 because its end scale is 1.
  EXPECT_NEAR(d.size.x, 0.2f * 2, 1e-4f);  // half way through its life
  EXPECT_NEAR(d.color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(d.color.g, 0.5f, 1e-4f);
  ASSERT_NE(d.texture, nullptr) << "without a sprite a particle is a round dot";
  EXPECT_GT(d.texture->width(), 0);
}

}  // namespace
}  // namespace tt
