#pragma once
#include "characters/Henhouse.h"
#include "engine/anim/Armature.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// What a laid egg remembers of where it came from; the barn owns the egg's behaviour
/// (hatching, breaking).
class egg : public Component {
 public:
  static void Bind(TypeBuilder<egg>& t);
  Ref<Armature> muji;
  Ref<Henhouse> henhouse;
};

}  // namespace tt
