#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// Makes every renderer on its node and below sort as one unit, by this group's layer,
/// order and z; inside the group they sort among themselves. Masks inside a group only
/// clip renderers of that group.
class SortingGroup : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<SortingGroup>& t);
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

}  // namespace tt
