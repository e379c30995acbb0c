#pragma once
#include "engine/scene/Component.h"

namespace tt {

template <class T>
class TypeBuilder;

/// A character's rig: faces and sleep. The placement flows call these operations; the
/// rig itself (head sprites, limb wiggle, blink timer) comes with the characters work.
class character : public Component {
 public:
  static void Bind(TypeBuilder<character>& t);
  bool isSleep = false;

  void SmileFace();
  void GeneralFace();
  void EatFace();
  void Sleep();
  void _Awake();
};

}  // namespace tt
