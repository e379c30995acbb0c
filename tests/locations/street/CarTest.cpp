/*
 * Checks how the street car gets its driver and moves: a figure dropped beside it, a held finger,
 * boost strips, and for CarMove the arrow keys. The Driver and MoveCar tests build the car through
 * Street::Car, and Seating adds the figure, hand and horn with driving switched off. Input is
 * given first and frames are run after it, so the frame counts are part of what is checked.
 * Children are read by index: 0 and 1 are the wheels, 2 the seated driver, 3 the smoke, 4 the
 * boost visual.
 */
#include <gtest/gtest.h>

#include "core/ModelDrag.h"
#include "locations/street/CarByKeys.h"
#include "locations/street/Driver.h"
#include "scenes/buttons/ModelButton.h"
#include "tests/locations/street/StreetFixture.h"

namespace tt::test {
namespace {

constexpr Vec2 kRightHalf{1500, 300};
constexpr Vec2 kLeftHalf{300, 300};

// Starts from the state before seating: MoveCar and the horn's button are disabled, so finding
// them enabled later shows that seating did it. The car stands at (0, -3) and the figure 5 units
// to its left.
struct Seating : Street {
  Driver* driver = nullptr;
  Node* hand = nullptr;
  Node* horn = nullptr;

  Seating() {
    Car({0, -3, 0});
    move->SetEnabled(false);
    World::BuildScope scope(w);
    Node* figure = w.CreateNode("driver_figure", home);
    figure->SetPosition({-5, -3, 0});
    figure->AddComponent<BoxCollider>()->size = {1, 2, 0.2f};
    figure->AddComponent<ModelDrag>();
    driver = figure->AddComponent<Driver>();
    hand = w.CreateNode("shouzhi", home);
    driver->shouzhi = hand;
    horn = w.CreateNode("horn", home);
    auto* button = horn->AddComponent<ModelButton>();
    button->SetEnabled(false);
    driver->button = button;
  }

  /// Carries the figure from where it stands to `to` (world) with finger 0; the figure
  /// rides one unit above the finger.
  void CarryFigureTo(Vec2 to) {
    Frames(1);
    Vec2 from = driver->node()->position().xy();
    input().PressFinger(0, Screen(from));
    Frames(1);
    input().MoveFinger(0, Screen(to - Vec2{0, 1}));
    Frames(2);
    input().ReleaseFinger(0, Screen(to - Vec2{0, 1}));
    Frames(2);
  }
};

TEST(Driver, ReleasedNextToTheCarTakesTheWheelElseJumpsBack) {
  struct Case {
    // Distance from the car along x, since the figure is let go at the car's own height of -3. 1.4
    // seats the driver and 1.5 does not, so the limit is at most 1.5, with 1.5 itself excluded.
    float distance;
    bool seated;
  } cases[] = {{1.4f, true}, {1.5f, false}, {4.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Seating s;
    s.CarryFigureTo(Vec2{c.distance, -3});
    Node* figure = s.driver->node();
    EXPECT_EQ(s.car->GetChild(2)->activeSelf(), c.seated);
    EXPECT_EQ(s.move->enabled(), c.seated);
    EXPECT_EQ(figure->activeSelf(), !c.seated);
    EXPECT_EQ(s.driver->button->enabled(), c.seated);
    EXPECT_EQ(s.hand->activeSelf(), !c.seated);
    EXPECT_EQ(s.SoundPlaying(21), c.seated);
    if (!c.seated) {
      EXPECT_NEAR(figure->position().x, -5, 1e-4);
      EXPECT_NEAR(figure->position().y, -3, 1e-4);
    }
  }
}

TEST(MoveCar, TouchesDoNotMoveTheCarBeforeTheDriverIsSeated) {
  Seating s;
  s.Frames(1);
  s.Press(kRightHalf);
  s.Frames(30);
  s.Lift(kRightHalf);
  s.Frames(30);
  EXPECT_FLOAT_EQ(s.car->position().x, 0);

  s.CarryFigureTo(Vec2{0.5f, -3});
  ASSERT_TRUE(s.move->enabled());
  s.Press(kRightHalf);
  s.Frames(30);
  EXPECT_GT(s.car->position().x, 0.5f);
}

TEST(MoveCar, AHeldFingerDrivesItsHalfOfTheScreenPerFrameAndTheCarCoastsToAStop) {
  Street s;
  s.Car({0, 0, 0}, 0.2f);
  s.Frames(1);
  s.Press(kRightHalf);
  s.Frames(1);
  // Per frame, not per second: the first frame moves Speed x one frame's acceleration.
  EXPECT_NEAR(s.car->position().x, 0.2f / 60, 1e-5);
  EXPECT_TRUE(s.car->GetChild(3)->activeSelf()) << "smoke while the finger is down";
  // With the first frame this makes 90 frames of holding, 1.5 seconds at 60 a second. The distance
  // bound is loose: at Speed 0.2 and accSpeed 1 the car covers 5 units in 25 frames.
  s.Frames(89);
  EXPECT_GE(s.move->accSpeed, 1.0f);
  const float held = s.car->position().x;
  EXPECT_GT(held, 5);
  EXPECT_LT(s.car->GetChild(1)->localEulerAngles().z, 360) << "wheels turn clockwise going right";

  s.Lift(kRightHalf);
  s.Frames(2);
  EXPECT_TRUE(s.move->IsMouseUp);
  EXPECT_FALSE(s.car->GetChild(3)->activeSelf());
  s.Frames(70);
  EXPECT_FLOAT_EQ(s.move->accSpeed, 0);
  const float stopped = s.car->position().x;
  EXPECT_GT(stopped, held + 1) << "it coasts on after the lift";
  s.Frames(60);
  EXPECT_FLOAT_EQ(s.car->position().x, stopped) << "and then stays";

  s.Press(kLeftHalf);
  s.Frames(30);
  EXPECT_TRUE(s.move->Left);
  EXPECT_LT(s.car->position().x, stopped);
}

TEST(MoveCar, AFingerLiftedWhileTheStreetIsAwayLeavesTheCarParked) {
  Street s;
  s.Car({0, 0, 0});
  s.Frames(1);
  s.Press(kRightHalf);
  s.Frames(30);
  s.home->SetActive(false);  // a door taken mid-drive
  s.Frames(1);
  // The lift comes while the car's whole branch is inactive, so MoveCar gets no frame in which to
  // see it. On its return it must not go on as if the finger were still down.
  s.Lift(kRightHalf);
  s.Frames(2);
  s.home->SetActive(true);
  s.Frames(1);
  const Vec3 back = s.car->position();
  s.Frames(20);
  EXPECT_FALSE(s.car->GetChild(3)->activeSelf()) << "no smoke on a parked car";
  EXPECT_FLOAT_EQ(s.car->position().x, back.x) << "it does not drive off on its own";
  EXPECT_NE(s.car->position().y, back.y) << "the idle motion plays again";
}

TEST(MoveCar, ABoostStripAddsSpeedOnlyBelowItsCapAndTheExtraFadesDownToCruising) {
  // The strip adds speed below 0.26: 0.18 gains, while 0.26 and 0.3 do not. No finger is pressed,
  // so the car stays on the strip.
  struct Case {
    float start;
    bool gains;
  } cases[] = {{0.18f, true}, {0.26f, false}, {0.3f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Street s;
    s.Car({0, 0, 0}, c.start);
    s.Box2D("jiasu", nullptr, {0, 0, 0}, {3, 3}, true);
    s.Frames(3);
    EXPECT_EQ(s.move->Speed > c.start, c.gains);
    EXPECT_EQ(s.car->GetChild(4)->activeSelf(), c.gains) << "boost visual";
    EXPECT_LE(s.move->Speed, 0.26f + 3 * 0.02f);
    s.Frames(60);
    EXPECT_LT(s.move->Speed, 0.26f + 3 * 0.02f) << "rises to just over the cap";
  }

  Street s;
  s.Car({0, 0, 0}, 0.18f);
  Node* strip = s.Box2D("jiasu", nullptr, {0, 0, 0}, {3, 3}, true);
  s.Frames(60);
  const float boosted = s.move->Speed;
  ASSERT_GE(boosted, 0.26f);
  strip->SetActive(false);  // the car leaves the strip
  s.Frames(1);
  EXPECT_TRUE(s.move->Cut);
  EXPECT_FALSE(s.car->GetChild(4)->activeSelf());
  s.Frames(2);
  EXPECT_LT(s.move->Speed, boosted);
  s.Frames(120);
  EXPECT_LE(s.move->Speed, 0.18f);
  // The fade may end a little below cruising, but by less than 1/60: the result lies above 0.1633
  // and at most at 0.18.
  EXPECT_GT(s.move->Speed, 0.18f - 1.0f / 60);

  s.move->Speed = 0.16f;  // as a ferry leaves it: below cruising nothing fades
  s.Frames(30);
  EXPECT_FLOAT_EQ(s.move->Speed, 0.16f);
}

TEST(MoveCar, ACarWithoutItsFixedChildrenSaysSoAndStillDrives) {
  Street s;
  s.Car({0, 0, 0}, 0.2f, 2);
  // Read before any frame has run, so the message has to come while the car is being built. With 2
  // children there are only the wheels, and the strip, press and lift below take MoveCar through
  // boost and smoke without children 3 and 4.
  EXPECT_TRUE(s.log.Contains("smoke (4th) and boost visual (5th) are missing", LogLevel::Error));
  s.Box2D("jiasu", nullptr, {0, 0, 0}, {3, 3}, true);
  s.Frames(1);
  s.Press(kRightHalf);
  s.Frames(30);
  s.Lift(kRightHalf);
  s.Frames(5);
  EXPECT_GT(s.car->position().x, 0.5f);
  EXPECT_GT(s.move->Speed, 0.2f);
}

TEST(CarMove, TheArrowKeysDriveTheWheelMotorsAndTiltTheCar) {
  Street s;
  Node* body = s.w.CreateNode("jeep", s.home);
  body->AddComponent<Rigidbody2D>();
  Node* wheelL = s.w.CreateNode("wl", body);
  Node* wheelR = s.w.CreateNode("wr", body);
  CarMove* drive;
  {
    World::BuildScope scope(s.w);
    auto* jl = body->AddComponent<WheelJoint2D>();
    auto* jr = body->AddComponent<WheelJoint2D>();
    jl->connectedBody = wheelL->AddComponent<Rigidbody2D>();
    jr->connectedBody = wheelR->AddComponent<Rigidbody2D>();
    jl->useMotor = jr->useMotor = true;
    jl->motor.maxMotorTorque = jr->motor.maxMotorTorque = 333;
    drive = body->AddComponent<CarMove>();
    drive->leftWhell = jl;
    drive->rightWhell = jr;
  }
  s.Frames(2);
  EXPECT_FLOAT_EQ(drive->leftWhell->motor.motorSpeed, 0) << "no keys: the wheels are held";
  s.input().SetKey(Key::RightArrow, true);
  s.input().SetKey(Key::UpArrow, true);
  s.Frames(30);
  // Motor speed is ten times the horizontal axis, so an axis of 0.5 gives 5. The torque limit of
  // 333 set above has to survive the change of speed.
  EXPECT_NEAR(drive->leftWhell->motor.motorSpeed, s.input().GetAxis("Horizontal") * 10, 1e-4);
  EXPECT_GT(drive->rightWhell->motor.motorSpeed, 0);
  EXPECT_FLOAT_EQ(drive->rightWhell->motor.maxMotorTorque, 333);
  EXPECT_GT(body->localEulerAngles().z, 0.5f);
  // Both bounds are needed to fix the direction: a tilt of -10 degrees fails the first, and the
  // same tilt read as 350 fails this one.
  EXPECT_LT(body->localEulerAngles().z, 180);
}

}  // namespace
}  // namespace tt::test
