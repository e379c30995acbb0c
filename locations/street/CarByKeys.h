#pragma once
#include "engine/physics/WheelJoint2D.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;

/// A car driven by its wheel joints from the keyboard's arrow axes: left and right set the
/// motors' speed, up and down tilt the car. With no keys (a touch device) the motors hold
/// the wheels still.
class CarMove : public Component {
 public:
  static void Bind(TypeBuilder<CarMove>& t);

  float speed = 10;
  float phSpeed = 5;
  Ref<WheelJoint2D> leftWhell, rightWhell;
  JointMotor2D jmL, jmR;
  Ref<Node> myTrans;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tt
