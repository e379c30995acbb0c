/*
 * Adds the egg flag to the binding inherited from Container.
 */
#include "characters/Nest.h"

#include "engine/reflection/Reflection.h"

namespace tt {

void Nest::Bind(TypeBuilder<Nest>& t) { t.Inherit<Container>().Field("haveEgg", &Nest::haveEgg); }
TT_REGISTER_COMPONENT(Nest);

}  // namespace tt
