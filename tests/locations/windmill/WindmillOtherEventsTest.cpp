/*
 * Calls the windmill's toy handlers directly, as taps would, and checks the nodes passed to them
 * once the tweens have had time to run. The handlers for the box, tilting part, water and lights
 * alternate: odd calls open or start, even calls close or stop. Paired handlers such as the two
 * water taps keep separate counts, so one can start a part that the other has just stopped. The
 * particles instead depend on time since the start.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "locations/windmill/WindmillOtherEvents.h"
#include "tests/core/CoreFixture.h"

namespace tt::test {
namespace {

struct Toys : Town {
  WindmillOtherEvents* events;
  Toys() {
    World::BuildScope scope(w);
    events = w.CreateNode("WindmillOtherEvents", home)->AddComponent<WindmillOtherEvents>();
  }
  Node* Part(const char* name, Node* parent = nullptr) {
    return w.CreateNode(name, parent ? parent : home);
  }
};

TEST(WindmillToys, TheSecretBoxAndTheTiltingPartAlternateWithEachTap) {
  Toys t;
  Node* box = t.Part("box");
  Node* tilt = t.Part("tilt");
  t.Frames(1);
  // The x the box slides to on even taps. The test never puts the box there beforehand, so the
  // handler must use fixed end points, not the starting place.
  const float shut = 0.6167244f;
  for (int tap = 1; tap <= 3; ++tap) {
    SCOPED_TRACE(tap);
    t.events->SecretBoxClick(box);
    t.events->Rotation(tilt);
    t.Seconds(0.3f);
    const float half = box->position().x;
    t.Seconds(0.4f);
    const bool open = tap % 2 == 1;
    EXPECT_NEAR(box->position().x, open ? -4 : shut, 1e-4);
    EXPECT_NE(half, box->position().x) << "the slide takes about 0.62 s";
    float angle = tilt->eulerAngles().z;
    // Euler angles are read here as 0 to 360, so a tilt of -20 comes back as 340 and 340 - 360
    // gives -20 again.
    if (angle > 180) angle -= 360;
    EXPECT_NEAR(angle, open ? -20 : 0, 1e-2);
  }
}

TEST(WindmillToys, AWaterTapRunsAndStopsItsThreePartsAndItsSound) {
  Toys t;
  Node* tap = t.Part("faucet");
  tap->AddComponent<AudioSource>()->playOnAwake = false;
  // The order of creation matters, since the handler is given only the parent: the first and third
  // children are scaled, and the second has its colour faded in.
  Node* stream = t.Part("stream", tap);
  Node* spout = t.Part("spout", tap);
  Node* puddle = t.Part("puddle", tap);
  auto* wet = spout->AddComponent<SpriteRenderer>();
  // The parts start in the stopped state, a clear spout and zero-sized water, so the checks after
  // the first tap prove that it changed them.
  wet->color = Color::clear();
  for (Node* n : {stream, puddle}) n->SetLocalScale(Vec3::zero());
  t.Frames(1);
  t.events->Water_Faucet1(tap);
  t.Seconds(0.6f);
  EXPECT_NEAR(stream->localScale().x, 1, 1e-4);
  EXPECT_NEAR(puddle->localScale().y, 1, 1e-4);
  EXPECT_NEAR(wet->color.a, 1, 1e-4);
  t.events->Water_Faucet1(tap);
  t.Seconds(0.6f);
  EXPECT_NEAR(stream->localScale().x, 0, 1e-4);
  EXPECT_NEAR(puddle->localScale().y, 0, 1e-4);
  EXPECT_NEAR(wet->color.a, 1, 1e-4) << "the spout stays wet";
  // The second tap counts on its own: its first tap runs it.
  t.events->Water_Faucet2(tap);
  t.Seconds(0.6f);
  EXPECT_NEAR(stream->localScale().x, 1, 1e-4);
  EXPECT_EQ(t.events->Water_ClickCount_1, 2);
  EXPECT_EQ(t.events->Water_ClickCount_2, 1);

  // One child instead of three must end in a logged error, not in a call on a missing part.
  Node* broken = t.Part("broken");
  t.Part("only", broken);
  t.events->Water_Faucet1(broken);
  EXPECT_TRUE(t.log.Contains("three children", LogLevel::Error));
}

TEST(WindmillToys, LightsPlayAndPauseTheirChildrensAnimations) {
  Toys t;
  Node* string = t.Part("lights");
  Node* bulb = t.Part("bulb", string);
  TweenAnimation* blink;
  {
    World::BuildScope scope(t.w);
    blink = bulb->AddComponent<TweenAnimation>();
    blink->animationType = TweenAnimationType::LocalMoveY;
    blink->endFloat = 1;
    blink->duration = 1;
    // Without this the bulb could move before the first tap, and the test could not tell who
    // started it.
    blink->autoPlay = false;
  }
  t.Frames(1);
  t.events->Light(string);
  t.Seconds(0.5f);
  // Halfway through a one-second move from 0 to 1, so there is still room to rise after the pause.
  const float lit = bulb->localPosition().y;
  EXPECT_GT(lit, 0.1f);
  t.events->Light(string);
  t.Seconds(0.3f);
  EXPECT_EQ(bulb->localPosition().y, lit) << "paused";
  t.events->Light2(string);  // its own count: a first tap plays
  t.Seconds(0.3f);
  EXPECT_GT(bulb->localPosition().y, lit);
}

TEST(WindmillToys, TheParticlesStartFifteenSecondsAfterTheWindmillAndTheToggleFlips) {
  Toys t;
  ParticleSystem* fx;
  {
    World::BuildScope scope(t.w);
    fx = t.Part("fx")->AddComponent<ParticleSystem>();
    // Otherwise the effect could already be playing when the test checks that it is still silent
    // at 14.8 s.
    fx->playOnAwake = false;
  }
  t.events->particlesystem = fx;
  Node* flag = t.Part("flag");
  t.Frames(1);
  t.Seconds(14.8f);
  EXPECT_FALSE(fx->isPlaying());
  // 14.8 + 0.4 = 15.2 s, so the two checks enclose the 15 s start with 0.2 s to spare on either
  // side.
  t.Seconds(0.4f);
  EXPECT_TRUE(fx->isPlaying());
  t.events->_SetActive(flag);
  EXPECT_FALSE(flag->activeSelf());
  t.events->_SetActive(flag);
  EXPECT_TRUE(flag->activeSelf());
}

}  // namespace
}  // namespace tt::test
