#pragma once
#include "engine/scene/Component.h"

namespace tt {

/// The part of the barn's hen house that laying reads and sets; the barn owns the rest
/// of its behaviour (clearing `haveEgg`).
class Henhouse : public Component {
 public:
  bool haveEgg = false;
};

}  // namespace tt
