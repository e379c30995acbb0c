#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A box in its node's local space. Left at size zero, it sizes itself when it wakes:
/// to the node's LocalBoundsSource (a sprite) with a z size of 0.2, else to a unit cube.
/// `center` and `size` set in code after it is enabled are seen by ray casts along z once
/// `bounds()` is next read (placement and every measure of a thing read it).
class BoxCollider : public Collider {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<BoxCollider>& t);
  Vec3 center;
  Vec3 size;

 protected:
  void Awake() override;
  /// Cached until the node's transform, `center` or `size` changes.
  Bounds WorldBounds() const override;

 private:
  mutable Bounds cached_;
  mutable uint64_t cachedVersion_ = 0;
  mutable Vec3 cachedCenter_, cachedSize_;
  mutable bool cachedKnown_ = false;
};

}  // namespace tt
