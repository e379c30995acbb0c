#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Image;

/// Pulses an on-screen picture's alpha between 0.3 and 1.
class SpriteAlpha : public Component {
 public:
  static void Bind(TypeBuilder<SpriteAlpha>& t);
  Ref<Image> Logo;
  float alpha = 0;
  float Speed = 0.8f;  ///< alpha a second
  bool change = false;

 protected:
  void Update() override;
};

}  // namespace tt
