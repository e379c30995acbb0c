#pragma once
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt::app {

/// Lets a finger (or the mouse) pick up the node's sprite and carry it; plays the node's
/// sound when picked up. Each drag is held by its own finger and ends when that finger
/// lifts, so two children dragging two things never release each other's.
class DemoDrag : public Component {
 public:
  static void Bind(TypeBuilder<DemoDrag>& t) {}
  int fingerId() const { return finger_; }

 protected:
  void Update() override;

 private:
  int finger_ = -1;
  Vec3 grabOffset_;
};

}  // namespace tt::app
