#pragma once
#include "engine/scene/Component.h"

namespace tt {

/// A character's rig: faces and sleep. The placement flows call these operations; the
/// rig itself (head sprites, limb wiggle, blink timer) comes with the characters work.
class character : public Component {
 public:
  bool isSleep = false;

  void SmileFace();
  void GeneralFace();
  void EatFace();
  void Sleep();
  void _Awake();
};

}  // namespace tt
