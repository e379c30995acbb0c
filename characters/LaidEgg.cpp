/*
 * Registers the component and binds the armature reference; `henhouse` is set from code.
 */
#include "characters/LaidEgg.h"

#include "engine/reflection/Reflection.h"

namespace tt {

void LaidEgg::Bind(TypeBuilder<LaidEgg>& t) { t.Field("muji", &LaidEgg::muji); }
TT_REGISTER_COMPONENT(LaidEgg);

}  // namespace tt
