#pragma once
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AnimationState;
class Armature;

/// Plays a named animation once, then returns to `DefaulStateName`.
class PlayOnce : public Component {
 public:
  static void Bind(TypeBuilder<PlayOnce>& t);
  std::string DefaulStateName;
  Ref<Armature> UAC;
  std::shared_ptr<AnimationState> PlayState;
  Event<> PlayEvent;
  Event<> OverEvent;

  /// Wired to scene events. A blank name does nothing; a name the armature lacks is
  /// logged by the armature and raises nothing.
  void Play(const std::string& PlayStateName);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace tt
