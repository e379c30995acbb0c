/*
 * Moves one value to and fro by elapsed time and applies it to all three axes.
 */
#include "environment/ambient/scale.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

void scale::Bind(TypeBuilder<scale>& t) {
  t.Field("Value", &scale::Value).Field("speed", &scale::speed).Field("scaletiem", &scale::scaletiem);
}
TT_REGISTER_COMPONENT(scale);

void scale::Update() {
  const float dt = world()->time().deltaTime;
  // Not reset anywhere here, so the wait comes once and not before each breath.
  time += dt;
  if (time < scaletiem) return;
  if (Value >= 1) is_scale = true;
  if (Value <= 0.85f) is_scale = false;
  Value += is_scale ? -speed * dt : speed * dt;
  node()->SetLocalScale({Value, Value, Value});
}

}  // namespace tt
