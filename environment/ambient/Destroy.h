#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt::ambient {

/// Removes its node once `tiem` seconds have run out. In a namespace of its own because
/// the engine's Destroy function has the name content knows this component by.
class Destroy : public Component {
 public:
  static void Bind(TypeBuilder<Destroy>& t);
  float tiem = 0;

 protected:
  void Update() override;
};

}  // namespace tt::ambient
