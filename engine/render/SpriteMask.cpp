/*
 * Exposes the mask's sprite as a content field and registers the component.
 */
#include "engine/render/SpriteMask.h"

#include "engine/reflection/Reflection.h"

namespace tt {

void SpriteMask::Bind(TypeBuilder<SpriteMask>& t) { t.Field("sprite", &SpriteMask::sprite); }

TT_REGISTER_COMPONENT(SpriteMask);

}  // namespace tt
