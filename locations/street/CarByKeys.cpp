/*
 * Drives two wheel joints from the horizontal axis and tilts the node from the vertical one. Start
 * copies each joint's motor; Update changes the speed in the copies and writes them back whole, so
 * other motor settings altered on a joint after Start are overwritten.
 */
#include "locations/street/CarByKeys.h"

#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

void CarMove::Bind(TypeBuilder<CarMove>& t) {
  t.Field("speed", &CarMove::speed)
      .Field("phSpeed", &CarMove::phSpeed)
      .Field("leftWhell", &CarMove::leftWhell)
      .Field("rightWhell", &CarMove::rightWhell);
}
TT_REGISTER_COMPONENT(CarMove);

void CarMove::Start() {
  if (leftWhell) jmL = leftWhell->motor;
  if (rightWhell) jmR = rightWhell->motor;
  myTrans = node();
}

void CarMove::Update() {
  const Input& input = world()->Get<Input>();
  const float motorSpeed = input.GetAxis("Horizontal") * speed;
  jmL.motorSpeed = jmR.motorSpeed = motorSpeed;
  if (leftWhell) leftWhell->motor = jmL;
  if (rightWhell) rightWhell->motor = jmR;
  const float tilt = input.GetAxis("Vertical");
  // The tilt is per frame, not per second: at full axis the default phSpeed turns the car 5
  // degrees each frame.
  if (tilt != 0 && myTrans)
    myTrans->SetLocalRotation(myTrans->localRotation() * Quat::Euler(0, 0, tilt * phSpeed));
}

}  // namespace tt
