/*
 * Exposes the egg flag to reflection as "haveEgg" and registers the component.
 */
#include "characters/Henhouse.h"

#include "engine/reflection/Reflection.h"

namespace tt {

void Henhouse::Bind(TypeBuilder<Henhouse>& t) { t.Field("haveEgg", &Henhouse::haveEgg); }
TT_REGISTER_COMPONENT(Henhouse);

}  // namespace tt
