#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// A cloud that drifts left across the sky and comes back in from the right.
class Clound : public Component {
 public:
  static void Bind(TypeBuilder<Clound>& t);
  static constexpr float kSpeed = 0.3f;  ///< units a second
  static constexpr float kLeftEdge = -23;
  static constexpr float kReentryX = 23, kReentryY = 3.8f;

 protected:
  void Update() override;
};

}  // namespace tt
