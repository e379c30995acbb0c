#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// The part of the barn's hen house that laying reads and sets; the barn owns the rest
/// of its behaviour (clearing `haveEgg`).
class Henhouse : public Component {
 public:
  static void Bind(TypeBuilder<Henhouse>& t);
  bool haveEgg = false;
};

}  // namespace tt
