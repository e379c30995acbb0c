#pragma once
#include "engine/scene/Component.h"

namespace tt {

/// The left and right world edges a location lets the camera show. The camera's pan on the
/// scenes floor fills it in; a thing released beyond them is pulled back into view.
class PanRange : public Component {
 public:
  virtual float LeftLimit() const = 0;
  virtual float RightLimit() const = 0;
};

}  // namespace tt
