/*
 * Turns Direction by the node's current orientation on every update, so a node that rotates
 * changes course.
 */
#include "environment/ambient/Translate.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void Translate::Bind(TypeBuilder<Translate>& t) { t.Field("Direction", &Translate::Direction); }
TT_REGISTER_COMPONENT(Translate);

void Translate::Update() { node()->Translate(node()->TransformDirection(Direction)); }

}  // namespace tt
