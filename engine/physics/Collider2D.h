#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Rigidbody2D;

/// Base of the 2D colliders: an outline in the node's local x/y plane, moved by
/// `offset`. Only enabled colliders on active nodes take part in queries and triggers;
/// the others report empty bounds (centre 0, size 0).
class Collider2D : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Collider2D>& t);
  Vec2 offset;
  bool isTrigger = false;

  /// Axis-aligned around the world outline, flat (z size 0) at the node's z.
  Bounds bounds() const;
  /// The outline's corners in world x/y; empty when not taking part.
  std::vector<Vec2> WorldOutline() const;
  /// Half the size of the outline's box in local space (unscaled, unrotated).
  Vec2 localExtents() const;
  /// Inclusive of the outline.
  bool OverlapPoint(Vec2 point) const;
  /// The nearest Rigidbody2D on this node or above, if any.
  Rigidbody2D* attachedRigidbody() const;
  /// Enabled on an active node and not on a body whose simulation is off.
  bool takesPart() const;

 protected:
  /// Corners in local space, before `offset`.
  virtual std::vector<Vec2> LocalOutline() const = 0;
  /// For rectangle outlines: its centre and half size in local space, before `offset`,
  /// so bounds need no outline to be built (placement asks for them per candidate).
  virtual bool LocalRect(Vec2& center, Vec2& half) const { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // attachedRigidbody() walks up the tree; cached until the world's structure changes.
  mutable Ref<Rigidbody2D> body_;
  mutable uint64_t bodyVersion_ = ~uint64_t{0};
};

}  // namespace tt
