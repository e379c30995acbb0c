/*
 * Checks what each kind of tween writes to its target: rotations by mode, moves and scales by
 * axis, colours, and values reached through a getter and setter. The tests start a tween through
 * Tweens, step the world frame by frame and compare the target with values worked out by hand.
 * Many use a linear ease, so that half the time means half the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using test::StepFrames;

/// Steps until the tween dies (or `maxFrames`), summing the frame-to-frame change of
/// the local z angle, so whole turns show up.
float TurnedAboutZ(World& w, Node* n, const Tween& t, int maxFrames = 600) {
  float turned = 0;
  float last = n->localEulerAngles().z;
  for (int i = 0; i < maxFrames && t.IsActive(); ++i) {
    StepFrames(w, 1);
    float now = n->localEulerAngles().z;
    // The difference is taken the short way round, so the sum holds only while a frame turns less
    // than 180 degrees. The largest turn here, 720 degrees in 120 frames, stays far below that on
    // average.
    turned += DeltaAngle(last, now);
    last = now;
  }
  return turned;
}

// The last field is the signed sum of degrees travelled, not the final angle, since different ways
// round can end at the same angle.
struct RotateCase {
  const char* name;
  float startZ, endZ;
  RotateMode mode;
  float turned;
};

TEST(TweenRotate, ModesTurnTheWayTheyShould) {
  // Fast reduces the end modulo 360 and then takes the shorter way: from 0 to 270 it turns -90,
  // and from 0 to 540 it turns 180. FastBeyond360 uses the plain difference, so 90 to -270 is a
  // full turn back.
  const RotateCase cases[] = {
      {"fast goes the short way across 0", 350, 10, RotateMode::Fast, 20},
      {"fast takes the end modulo 360", 0, 540, RotateMode::Fast, 180},
      {"fast wraps a long way round", 10, -90, RotateMode::Fast, -100},
      {"fast wraps beyond a half turn", 0, 270, RotateMode::Fast, -90},
      {"beyond 360 uses the raw difference", 0, 450, RotateMode::FastBeyond360, 450},
      {"beyond 360 backwards", 90, -270, RotateMode::FastBeyond360, -360},
      {"shortest arc", 0, 270, RotateMode::Shortest, -90},
      {"shortest arc across 0", 340, 30, RotateMode::Shortest, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Node* n = w.CreateNode("n");
    n->SetLocalEulerAngles({0, 0, c.startZ});
    Tween t = Tweens::LocalRotate(n, {0, 0, c.endZ}, 1, c.mode).SetEase(Ease::Linear);
    EXPECT_NEAR(TurnedAboutZ(w, n, t), c.turned, 0.05f);
    EXPECT_NEAR(std::fabs(DeltaAngle(n->localEulerAngles().z, c.endZ)), 0, 0.01f);
  }
}

TEST(TweenRotate, IncrementalHalfTurnsAddUpToTwoWholeTurns) {
  World w;
  Node* n = w.CreateNode("n");
  // Each cycle starts where the one before ended, so four half turns give 720 degrees. They last
  // two seconds, well inside the limit of 600 frames.
  Tween t = Tweens::Rotate(n, {0, 0, 180}, 0.5f).SetLoops(4, LoopType::Incremental);
  EXPECT_NEAR(TurnedAboutZ(w, n, t), 720, 0.05f);
  EXPECT_FALSE(t.IsActive());
}

TEST(TweenRotate, WorldRotationUnderARotatedParent) {
  World w;
  Node* parent = w.CreateNode("p");
  parent->SetLocalEulerAngles({0, 0, 30});
  Node* n = w.CreateNode("n", parent);
  Tween world = Tweens::Rotate(n, {0, 0, 90}, 0.5f);
  StepFrames(w, 40);
  EXPECT_NEAR(n->eulerAngles().z, 90, 1e-3);
  // The world angle is the parent's 30 plus the local one, so reaching 90 in the world leaves 60
  // locally. The local tween below ends at 90, which is 120 in the world.
  EXPECT_NEAR(n->localEulerAngles().z, 60, 1e-3);
  Tweens::LocalRotate(n, {0, 0, 90}, 0.5f, RotateMode::Shortest);
  StepFrames(w, 40);
  EXPECT_NEAR(n->localEulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(n->eulerAngles().z, 120, 1e-3);
}

// Pairs a tween factory with the getter for the value it drives. Both are plain pointers, so one
// test body can run all nine kinds.
struct AxisCase {
  const char* name;
  Tween (*make)(Node*, float, float);
  Vec3 (Node::*read)() const;
  int axis;
};

float Axis(Vec3 v, int a) { return a == 0 ? v.x : (a == 1 ? v.y : v.z); }

TEST(TweenAxes, PerAxisTweensWriteOnlyTheirAxis) {
  const AxisCase cases[] = {
      {"move x", Tweens::MoveX, &Node::position, 0},
      {"move y", Tweens::MoveY, &Node::position, 1},
      {"move z", Tweens::MoveZ, &Node::position, 2},
      {"local move x", Tweens::LocalMoveX, &Node::localPosition, 0},
      {"local move y", Tweens::LocalMoveY, &Node::localPosition, 1},
      {"local move z", Tweens::LocalMoveZ, &Node::localPosition, 2},
      {"scale x", Tweens::ScaleX, &Node::localScale, 0},
      {"scale y", Tweens::ScaleY, &Node::localScale, 1},
      {"scale z", Tweens::ScaleZ, &Node::localScale, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Node* parent = w.CreateNode("p");
    // The parent is moved and scaled so that world and local positions differ and a tween that
    // mixed them up would miss its end.
    parent->SetPosition({10, 20, 30});
    parent->SetLocalScale({2, 2, 2});
    Node* n = w.CreateNode("n", parent);
    n->SetLocalPosition({1, 2, 3});
    n->SetLocalScale({1, 1, 1});
    Tween t = c.make(n, 7, 1).SetEase(Ease::Linear);
    // Each frame nudges the values before the tween is stepped, so on its own axis the tween has
    // the last word. The other axes collect 60 nudges of 0.01, or 0.6.
    for (int i = 0; i < 60; ++i) {
      // Another piece of code keeps moving the other axes while the tween runs.
      n->SetLocalPosition(n->localPosition() + Vec3{0.01f, 0.01f, 0.01f});
      n->SetLocalScale(n->localScale() + Vec3{0.01f, 0.01f, 0.01f});
      StepFrames(w, 1);
    }
    EXPECT_FALSE(t.IsActive());
    Vec3 pos = n->localPosition(), scale = n->localScale();
    EXPECT_NEAR(Axis((n->*c.read)(), c.axis), 7, 1e-4);
    // Tells scale tweens from moves: a move must leave all three scale axes drifting freely, and a
    // scale tween all three position axes.
    const bool scales = c.read == &Node::localScale;
    for (int a = 0; a < 3; ++a) {
      if (a != c.axis || scales) {
        EXPECT_NEAR(Axis(pos, a), Axis(Vec3{1, 2, 3}, a) + 0.6f, 1e-4) << "position axis " << a;
      }
      if (a != c.axis || !scales) {
        EXPECT_NEAR(Axis(scale, a), 1.6f, 1e-4) << "scale axis " << a;
      }
    }
  }
}

TEST(TweenAxes, WorldAndLocalMovesUnderAScaledParent) {
  World w;
  Node* parent = w.CreateNode("p");
  parent->SetPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  Node* a = w.CreateNode("a", parent);
  Node* b = w.CreateNode("b", parent);
  Tweens::Move(a, {12, 4, 0}, 0.5f);
  Tweens::LocalMove(b, {12, 4, 0}, 0.5f);
  StepFrames(w, 31);
  EXPECT_EQ(a->position(), Vec3(12, 4, 0));
  // World x 12 lies 2 from the parent at 10, and its scale of 2 halves that to 1.
  EXPECT_EQ(a->localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(b->localPosition(), Vec3(12, 4, 0));
  // Local x 12 doubles to 24 and adds the parent's 10.
  EXPECT_EQ(b->position(), Vec3(34, 8, 0));
}

TEST(TweenAxes, RelativeEndValuesAddToTheStart) {
  World w;
  Node* n = w.CreateNode("n");
  n->SetLocalPosition({1, 1, 0});
  n->SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalMoveY(n, 2, 0.5f).SetRelative();
  Tween turn = Tweens::LocalRotate(n, {0, 0, 380}, 0.5f).SetRelative();
  // Stepping for the turn also finishes the move, as both last half a second.
  float turned = TurnedAboutZ(w, n, turn);
  EXPECT_EQ(n->localPosition(), Vec3(1, 3, 0));
  EXPECT_NEAR(turned, 380, 0.05f) << "a relative rotation is never wrapped";
}

/// A tinted component, as sprite renderers, images and texts are.
struct Tinted : Component, ColorHolder {
  Color tint = Color::white();
  int writes = 0;
  Color GetTint() const override { return tint; }
  void SetTint(Color c) override {
    tint = c;
    ++writes;
  }
};

// A fade must write alpha alone and take the other channels from the target at each step, or it
// would undo a colour set while it runs.
TEST(TweenValues, FadeKeepsTheColourColourTweenChangesAll) {
  World w;
  Node* n = w.CreateNode("n");
  auto* tinted = n->AddComponent<Tinted>();
  tinted->tint = {1, 0, 0, 1};
  Tweens::Fade(tinted, 0, 1).SetEase(Ease::Linear);
  StepFrames(w, 30);
  // Passes the current alpha through, so the recolouring does not disturb the fade.
  tinted->tint = {0, 0, 1, tinted->tint.a};  // recoloured by game code while fading
  StepFrames(w, 31);
  EXPECT_NEAR(tinted->tint.a, 0, 1e-5);
  EXPECT_EQ(tinted->tint.b, 1);
  EXPECT_EQ(tinted->tint.r, 0);

  // Starts from (0, 0, 1, 0), where the fade left the tint, so halfway through green, blue and
  // alpha all pass 0.5.
  Tweens::ColorTo(tinted, {0, 1, 0, 1}, 1).SetEase(Ease::Linear);
  StepFrames(w, 30);
  EXPECT_NEAR(tinted->tint.g, 0.5f, 1e-3);
  EXPECT_NEAR(tinted->tint.b, 0.5f, 1e-3);
  EXPECT_NEAR(tinted->tint.a, 0.5f, 1e-3);
  // Counts one tween because the fade has already finished; completing it jumps to the end colour.
  EXPECT_EQ(Tweens::Kill(tinted, true), 1);
  EXPECT_EQ(tinted->tint, Color(0, 1, 0, 1));
}

TEST(TweenValues, GetterSetterTweensOfFloatsAndVectors) {
  struct Slider : Component {
    float value = 2;
    Vec2 anchored{0, 0};
  };
  World w;
  auto* s = w.CreateNode("n")->AddComponent<Slider>();
  // The first argument ties the tween to the component whose pointer the getter and setter
  // capture.
  Tweens::To(
      s, [s] { return s->value; }, [s](float v) { s->value = v; }, 4.0f, 1)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  Tweens::To(
      s, [s] { return s->anchored; }, [s](Vec2 v) { s->anchored = v; }, Vec2{0, 141}, 1)
      .SetEase(Ease::InQuad);
  StepFrames(w, 30);
  EXPECT_NEAR(s->value, 3, 1e-3);
  // InQuad squares the time, so half the time gives a quarter of the way.
  EXPECT_NEAR(s->anchored.y, 141 * 0.25f, 1e-2);
  StepFrames(w, 60);
  // After 1.5 s the yoyo is halfway back from 4 to 2, while the other tween ended at 1 s and holds
  // its end value.
  EXPECT_NEAR(s->value, 3, 1e-3);
  EXPECT_EQ(s->anchored, Vec2(0, 141));
}

}  // namespace
}  // namespace tt
