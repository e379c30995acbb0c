#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class ParticleSystem;

/// Whatever releases bees keeps the count of its bees alive; a bee takes itself off the
/// count when it goes.
class BeeClock : public Component {
 public:
  int count = 0;
};

/// A tappable bee: tapped, it sparkles and is gone.
class Bees : public Component {
 public:
  static void Bind(TypeBuilder<Bees>& t);
  Ref<BeeClock> clock;
  /// Set on a bee that was copied with its look already chosen.
  bool cloned = false;
  /// Which of its two looks (children 0 and 1) the bee wears.
  int index = 0;
  Ref<ParticleSystem> particle;

  void OnClick();
  void destroy();
  void SetClock(BeeClock* c) { clock = c; }

 protected:
  void Start() override;
};

}  // namespace tt
