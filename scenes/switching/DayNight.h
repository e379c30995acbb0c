#pragma once
#include "engine/scene/Component.h"

namespace tt {

/// What the scene switcher asks of the day/night controller on the main camera. The
/// controller lives on a higher floor and fills this in.
class DayNight : public Component {
 public:
  /// Fades the darkening to what `SceneContrl::NowLuminance` and the phase call for.
  virtual void Gamma() = 0;
  /// Brings every place's night artwork in line with the current phase.
  virtual void Init() = 0;
};

}  // namespace tt
