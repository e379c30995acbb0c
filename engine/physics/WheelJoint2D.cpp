/*
 * Drives a wheel by its motor. Turn updates the speed kept between steps, rotates the wheel's node
 * and returns the roll distance; moving the body is left to the caller. The joint is registered
 * with the world's Physics2D only while enabled.
 */
#include "engine/physics/WheelJoint2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "engine/reflection/Reflection.h"

namespace tt {

float WheelJoint2D::Turn(float dt) {
  if (!useMotor) {
    speed_ = 0;
    return 0;
  }
  // A negative torque counts as 0, so the speed never moves away from its target. With 10000 and a
  // dt of 0.02 it changes by at most 200 a step.
  speed_ = MoveTowards(speed_, motor.motorSpeed, std::max(motor.maxMotorTorque, 0.0f) * dt);
  Rigidbody2D* wheelBody = connectedBody.get();
  // The speed has already moved, so a joint without a wheel still spins up.
  if (!wheelBody) return 0;
  Node* wheel = wheelBody->node();
  const float angle = speed_ * dt;
  wheel->SetRotation(Quat::Euler(0, 0, angle) * wheel->rotation());
  auto* rim = wheel->GetComponent<Collider2D>();
  const float radius = rim ? rim->localExtents().y * std::fabs(wheel->lossyScale().y) : 0;
  // Arc length is radians times radius: 90 degrees at radius 0.5 gives about -0.785. Without a
  // collider the radius is 0, so the wheel turns but the body stays.
  return -angle * kDeg2Rad * radius;
}

void WheelJoint2D::OnEnable() { world()->Get<Physics2D>().Register(this); }

void WheelJoint2D::OnDisable() {
  if (auto* physics = world()->TryGet<Physics2D>()) physics->Unregister(this);
}

void JointMotor2D::Bind(TypeBuilder<JointMotor2D>& t) {
  t.Field("motorSpeed", &JointMotor2D::motorSpeed)
      .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void WheelJoint2D::Bind(TypeBuilder<WheelJoint2D>& t) {
  t.Field("connectedBody", &WheelJoint2D::connectedBody).Field("useMotor", &WheelJoint2D::useMotor)
      .Field("motor", &WheelJoint2D::motor);
}

TT_REGISTER_COMPONENT(WheelJoint2D);

}  // namespace tt
