#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A rectangle of `size` centred on `offset`. Left at size zero, it sizes itself when it
/// wakes to the node's LocalBoundsSource (a sprite), else to a unit square.
class BoxCollider2D : public Collider2D {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<BoxCollider2D>& t);
  Vec2 size;

 protected:
  void Awake() override;
  std::vector<Vec2> LocalOutline() const override;
  bool LocalRect(Vec2& center, Vec2& half) const override;
};

}  // namespace tt
