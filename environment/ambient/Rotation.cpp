/*
 * Applies a fixed turn about z per update, not scaled by time; a negative Speed turns the other
 * way.
 */
#include "environment/ambient/Rotation.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void Rotation::Bind(TypeBuilder<Rotation>& t) { t.Field("Speed", &Rotation::Speed); }
TT_REGISTER_COMPONENT(Rotation);

void Rotation::Update() {
  Node* n = node();
  n->SetLocalRotation(n->localRotation() * Quat::Euler({0, 0, -Speed}));
}

}  // namespace tt
