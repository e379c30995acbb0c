#pragma once
#include "engine/base/Color.h"

namespace tt {

/// Implemented by components that carry a tint (sprite renderers, UI images and
/// texts), so colour and alpha tweens and authored fades work on any of them.
class ColorHolder {
 public:
  virtual ~ColorHolder() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace tt
