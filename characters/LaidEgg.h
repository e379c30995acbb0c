#pragma once
#include "characters/Nest.h"
#include "engine/anim/Armature.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// What a laid egg remembers of where it came from, set by the laying; the barn's egg
/// builds its hatching on it.
class LaidEgg : public Component {
 public:
  static void Bind(TypeBuilder<LaidEgg>& t);
  Ref<Armature> muji;
  Ref<Nest> henhouse;
};

}  // namespace tt
