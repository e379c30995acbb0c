#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// An invisible area that renderers with a mask interaction are clipped to (inside) or
/// away from (outside). The area is the screen rectangle around the mask's sprite as
/// drawn (docs/rendering.md).
class SpriteMask : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<SpriteMask>& t);
  std::shared_ptr<Sprite> sprite;
};

}  // namespace tt
