/*
 * Compares and filters registry entries by the object they currently refer to.
 */
#include "core/ColliderController.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"

namespace tt {

// Drops every matching entry, duplicates included; a null collider drops the entries that read
// null.
void ColliderController::Remove(std::vector<Ref<Collider2D>>& list, const Collider2D* collider) {
  std::erase_if(list, [collider](const Ref<Collider2D>& r) { return r.get() == collider; });
}

Collider2D* ColliderController::Live(const Ref<Collider2D>& entry) {
  Collider2D* c = entry.get();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace tt
