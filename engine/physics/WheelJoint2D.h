#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Rigidbody2D;

struct JointMotor2D {
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<JointMotor2D>& t);
  float motorSpeed = 0;         ///< degrees a second; positive turns the wheel anticlockwise
  float maxMotorTorque = 10000;  ///< how fast the wheel may change speed, degrees a second²
};

/// Joins a wheel (`connectedBody`) to the body on this node and, with `useMotor`, drives
/// it. A kinematic stand-in for a wheel on the ground: each physics step the wheel's
/// speed moves towards the motor speed (limited by maxMotorTorque), the wheel turns by
/// it about z, and the body rolls along its own x axis by the arc the wheel covers
/// (radius: half the local height of the wheel's 2D collider, scaled), so an anticlockwise wheel rolls
/// the body towards −x. A body with several driven wheels rolls by their average; a
/// static body does not move. Without the motor the wheel is not driven and stands.
class WheelJoint2D : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<WheelJoint2D>& t);
  Ref<Rigidbody2D> connectedBody;
  bool useMotor = false;
  JointMotor2D motor;

  /// The wheel's speed now, degrees a second.
  float jointSpeed() const { return speed_; }

  /// One physics step: turns the wheel and returns how far it rolls the body along the
  /// body's x axis (0 when it is not driven).
  float Turn(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float speed_ = 0;
};

}  // namespace tt
