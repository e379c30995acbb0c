/*
 * Moves a cloud left at a speed independent of frame rate and sets it back on the right once its
 * local x is -23 or less.
 */
#include "environment/ambient/Clound.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

void Clound::Bind(TypeBuilder<Clound>&) {}
TT_REGISTER_COMPONENT(Clound);

void Clound::Update() {
  Node* n = node();
  if (n->localPosition().x > kLeftEdge)
    n->Translate(n->TransformDirection({-kSpeed * world()->time().deltaTime, 0, 0}));
  else
    n->SetLocalPosition({kReentryX, kReentryY, 0});
}

}  // namespace tt
