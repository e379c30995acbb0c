#pragma once
#include <vector>

#include "engine/base/Object.h"

namespace tt {

class Collider2D;

/// The run-wide registries that placement looks at. Entries of destroyed objects may
/// linger; readers skip the ones that read null.
class ColliderController {
 public:
  ColliderController() = delete;
  /// Colliders of every container and character: candidate vessels and holders.
  static inline std::vector<Ref<Collider2D>> AreaList;
  /// Colliders of every cliff.
  static inline std::vector<Ref<Collider2D>> cliffArea;

  static void Remove(std::vector<Ref<Collider2D>>& list, const Collider2D* collider);
  /// The entry's collider when it can take part in placement: still there, switched on
  /// and in an active part of the scene; otherwise null. (A switched-off collider
  /// measures as an empty box at the origin, which a drop at x 0 would hit.)
  static Collider2D* Live(const Ref<Collider2D>& entry);
};

}  // namespace tt
