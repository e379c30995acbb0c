#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

struct Car {
  World w;
  Node* body;
  WheelJoint2D* left;
  WheelJoint2D* right;
  Node* frontWheel;

  Car() {
    w.SetFixedDeltaTime(0.02f);
    body = w.CreateNode("car");
    body->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    Node* rear = w.CreateNode("rear", body);
    rear->SetLocalPosition({-1, -0.5f, 0});
    left = Wheel(rear);
    frontWheel = w.CreateNode("front");  // not carried by the body's transform
    frontWheel->SetPosition({1, -0.5f, 0});
    right = Wheel(frontWheel);
  }
  WheelJoint2D* Wheel(Node* n) {
    n->AddComponent<Rigidbody2D>();
    n->AddComponent<BoxCollider2D>()->size = {1, 1};  // radius 0.5
    auto* j = body->AddComponent<WheelJoint2D>();
    j->connectedBody = n->GetComponent<Rigidbody2D>();
    j->useMotor = true;
    j->motor.maxMotorTorque = 1e6f;  // reaches its speed in the first step
    return j;
  }
  /// Steps whole physics steps (a long frame would be cut short by the catch-up limit).
  void Run(float seconds) {
    for (int i = 0; i < std::lround(seconds / 0.02f); ++i) w.Step(0.02);
  }
  void Drive(float speed) {
    left->motor.motorSpeed = speed;
    right->motor.motorSpeed = speed;
  }
};

TEST(WheelJoint, MotorRollsTheBodyByTheWheelsArcAlongItsOwnAxis) {
  Car car;
  car.Drive(-180);  // clockwise: rolls right
  car.Run(1.0f);    // 50 physics steps: half a turn of a wheel of radius 0.5
  EXPECT_NEAR(car.body->position().x, kPi * 0.5f, 1e-3f);
  EXPECT_NEAR(car.body->position().y, 0, 1e-5f);
  EXPECT_NEAR(car.frontWheel->position().x, 1 + kPi * 0.5f, 1e-3f) << "a loose wheel comes along";
  EXPECT_NEAR(car.left->jointSpeed(), -180, 1e-3f);
  EXPECT_NEAR(Quat::Angle(car.frontWheel->rotation(), Quat::Euler(0, 0, 180)), 0, 0.05f);

  // Tilted 90 degrees, the body's own x axis points up.
  car.body->SetPosition({});
  car.body->SetEulerAngles({0, 0, 90});
  car.Drive(180);
  car.Run(1.0f);
  EXPECT_NEAR(car.body->position().x, 0, 1e-3f);
  EXPECT_NEAR(car.body->position().y, -kPi * 0.5f, 1e-3f);
}

TEST(WheelJoint, TorqueLimitsTheSpeedUpAndWithoutMotorNothingMoves) {
  Car car;
  car.left->motor.maxMotorTorque = car.right->motor.maxMotorTorque = 1000;  // 20 deg/s a step
  car.Drive(-100);
  car.Run(0.02f);
  EXPECT_NEAR(car.left->jointSpeed(), -20, 1e-3f);
  car.Run(0.1f);
  EXPECT_NEAR(car.left->jointSpeed(), -100, 1e-3f);

  car.left->useMotor = car.right->useMotor = false;
  const Vec3 at = car.body->position();
  car.Run(0.5f);
  EXPECT_TRUE(car.body->position() == at);
  EXPECT_EQ(car.left->jointSpeed(), 0);

  car.left->useMotor = car.right->useMotor = true;
  car.body->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
  car.Run(0.5f);
  EXPECT_TRUE(car.body->position() == at) << "a static body stays";
}

}  // namespace
}  // namespace tt
