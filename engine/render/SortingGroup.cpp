/*
 * Exposes the group's layer and order to reflection by name and registers the component type.
 */
#include "engine/render/SortingGroup.h"

#include "engine/reflection/Reflection.h"

namespace tt {

void SortingGroup::Bind(TypeBuilder<SortingGroup>& t) {
  t.Field("sortingLayer", &SortingGroup::sortingLayer)
      .Field("sortingOrder", &SortingGroup::sortingOrder);
}

TT_REGISTER_COMPONENT(SortingGroup);

}  // namespace tt
