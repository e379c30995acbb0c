/*
 * Registers the body component with reflection; it holds data only.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/reflection/Reflection.h"

namespace tt {

// Names are paired with values by hand, so a new RigidbodyType2D value needs its own entry.
void BindEnum(EnumBuilder<RigidbodyType2D>& e) {
  e.Value("Dynamic", RigidbodyType2D::Dynamic).Value("Kinematic", RigidbodyType2D::Kinematic)
      .Value("Static", RigidbodyType2D::Static);
}

void Rigidbody2D::Bind(TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType).Field("simulated", &Rigidbody2D::simulated);
}

TT_REGISTER_COMPONENT(Rigidbody2D);

}  // namespace tt
