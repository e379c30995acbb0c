#pragma once
#include <memory>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AnimationState;
class Armature;
class AudioSource;
class DayNight;

/// The stable's own events: the sliding doors, the lotus that opens, and the surprise
/// that runs while each of the two holders has exactly one thing in it.
class MewsOtherEvents : public Component {
 public:
  static void Bind(TypeBuilder<MewsOtherEvents>& t);
  Ref<Node> wg_box, qw_box;
  /// The surprise is on; one for the whole run.
  static inline bool Comein = false;
  /// Armatures with a "mojing" slot (the animals' sunglasses).
  std::vector<Ref<Armature>> SlotArmatures;
  Ref<Node> Light;
  Ref<Armature> UAC;
  Ref<Armature> UAC_hehua;
  std::shared_ptr<AnimationState> state, State_h1, State_h2;
  Ref<Node> Door_1, Door_2;
  int ClickDoorCount = 0;
  int count_hh = 0;
  Ref<DayNight> BGContrl;
  Ref<AudioSource> BGM1, BGM2;

  static constexpr float kDim = 0.2f;

  void OpenTheDoor();
  void OpenHe();
  /// The surprise check, run every frame.
  void ComeIn();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowSunglasses(int display);
  void ChangeLuminance(float by);
};

}  // namespace tt
