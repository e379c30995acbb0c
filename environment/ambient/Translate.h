#pragma once
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// Moves its node by `Direction` (along its own axes) every frame.
class Translate : public Component {
 public:
  static void Bind(TypeBuilder<Translate>& t);
  Vec3 Direction;

 protected:
  void Update() override;
};

}  // namespace tt
