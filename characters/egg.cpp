/*
 * Registers the egg component and exposes `muji`, but not `henhouse`, to reflection.
 */
#include "characters/egg.h"

#include "engine/reflection/Reflection.h"

namespace tt {

void egg::Bind(TypeBuilder<egg>& t) { t.Field("muji", &egg::muji); }
TT_REGISTER_COMPONENT(egg);

}  // namespace tt
