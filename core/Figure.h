#pragma once
#include "engine/scene/Component.h"

namespace tt {

/// What handling a thing asks of an animal figure: its faces and its sleep. The rig on the
/// characters floor fills it in, so lifting, placing and the beds never include that floor.
class Figure : public Component {
 public:
  /// Stays until another face is set.
  virtual void SmileFace() = 0;
  /// The ordinary face, or closed eyes while asleep.
  virtual void GeneralFace() = 0;
  virtual void EatFace() = 0;
  virtual void Sleep() = 0;
  virtual void _Awake() = 0;
  virtual bool Asleep() const = 0;
};

}  // namespace tt
