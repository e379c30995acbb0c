#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationData.h"
#include "engine/anim/Slot.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A skeletal armature: bones are nodes below this one, found by name; slots show
/// sprites on nodes below it. Animations advance in the armature phase of the frame
/// (also in the frame they were played), only while the armature is active and enabled.
///
/// A slot's display is written by an animation only when the play head reaches a display
/// key whose value differs from what that animation last wrote on the slot, so a display
/// set by code lasts until the next such key (keys at time 0 are written when played).
class Armature : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Armature>& t);
  std::shared_ptr<const ArmatureData> data;
  /// Played with its own count when the armature starts; none when empty.
  std::string animationName;

  Animation animation{*this};
  /// Fired in the armature phase after every finished pass, the last one included.
  Event<AnimationState&> onLoopComplete;
  /// Fired when a state completes, after that pass's loop-complete.
  Event<AnimationState&> onComplete;

  Slot* GetSlot(std::string_view name);
  /// The bone node, null (with a logged error) when there is none.
  Node* GetBone(std::string_view name);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend class Animation;
  friend class ArmatureSystem;

  void Step(float dt);
  void EnsureBuilt();
  std::shared_ptr<AnimationState> StartState(std::string_view name, int playTimes, float fadeTime);
  void SnapshotFadeFrom(AnimationState& s);
  void ApplyPose(const AnimationState& s);
  void WriteDisplayKeys(AnimationState& s, AnimationState::Position from, AnimationState::Position to,
                        bool includeFrom);

  std::shared_ptr<const ArmatureData> built_;
  std::vector<Slot> slots_;
  std::unordered_map<std::string, Ref<Node>> bones_;
};

}  // namespace tt
