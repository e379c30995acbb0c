#include "core/ColliderController.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace tt {

void ColliderController::Remove(std::vector<Ref<Collider2D>>& list, const Collider2D* collider) {
  std::erase_if(list, [collider](const Ref<Collider2D>& r) { return r.get() == collider; });
}

}  // namespace tt
