/*
 * Counts tiem down in seconds and destroys the node once it reaches zero.
 */
#include "environment/ambient/Destroy.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt::ambient {

void Destroy::Bind(TypeBuilder<Destroy>& t) { t.Field("tiem", &Destroy::tiem); }
[[maybe_unused]] static const bool registered = RegisterComponent<Destroy>("Destroy");

void Destroy::Update() {
  tiem -= world()->time().deltaTime;
  // Inside the class, plain Destroy would name the class itself, hence tt::.
  if (tiem <= 0) tt::Destroy(node());
}

}  // namespace tt::ambient
