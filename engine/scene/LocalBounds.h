#pragma once
#include "engine/base/Bounds.h"

namespace tt {

/// Implemented by components that have a visual size (sprites, images), so that other
/// modules (colliders sizing themselves, bounds helpers) can read it without knowing
/// the renderer. Bounds are in the node's local space.
class LocalBoundsSource {
 public:
  virtual ~LocalBoundsSource() = default;
  /// False when there is nothing to measure (no sprite).
  virtual bool LocalBounds(Bounds& out) const = 0;
};

}  // namespace tt
