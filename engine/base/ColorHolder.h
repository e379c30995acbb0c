#pragma once
#include "engine/base/Color.h"

namespace tt {

/// Implemented by components that carry a tint (sprite renderers, UI images and
/// texts), so colour and alpha tweens and authored fades work on any of them. Named
/// "tint" because those components keep their colour in a plain `color` field.
class ColorHolder {
 public:
  virtual ~ColorHolder() = default;
  virtual Color GetTint() const = 0;
  virtual void SetTint(Color c) = 0;
};

}  // namespace tt
