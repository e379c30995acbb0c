#pragma once
#include <climits>

#include "engine/scene/Component.h"

namespace tt {

/// The finger id that means "no finger"; any negative id counts as free.
constexpr int kFreeFinger = INT_MIN;

/// Base of the components that claim one finger and answer to it alone.
class TouchFrame : public Component {
 public:
  int TouchID = kFreeFinger;

  virtual bool SetTouchID(int ID);
  /// Frees every live touch-claiming component of the world.
  void Init();

 protected:
  /// Frees a claimed component once no finger is on the screen. Kinds with their own
  /// frame step do not call it.
  void Update() override;
};

}  // namespace tt
