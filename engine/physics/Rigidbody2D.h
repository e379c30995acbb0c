#pragma once
#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
void BindEnum(EnumBuilder<RigidbodyType2D>& e);

/// Marks a node (and the colliders on it and below) as a body: trigger callbacks need a
/// body on at least one side, and wheel joints move their body. There is no gravity or
/// collision response.
class Rigidbody2D : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Rigidbody2D>& t);
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  /// Off: the body's colliders are left out of queries and triggers, and its joints rest.
  bool simulated = true;
};

}  // namespace tt
