#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// Turns its node clockwise, `Speed` degrees a frame.
class Rotation : public Component {
 public:
  static void Bind(TypeBuilder<Rotation>& t);
  float Speed = 1;

 protected:
  void Update() override;
};

}  // namespace tt
