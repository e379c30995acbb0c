#pragma once
#include <memory>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "scenes/switching/DayNight.h"

namespace tt {

class AudioSource;
class BoxCollider;
class Node;
struct Sprite;
class SpriteRenderer;

/// The one day/night phase of the town, on the main camera. Each place's sun/moon button
/// is bound to the flip that fits its artwork; every flip advances the shared counter, so
/// the phase carries from place to place, and each end of loading re-syncs every place.
class BGContrl : public DayNight {
 public:
  /// Flips of this run; the phase is its parity (0 day, 1 night).
  static inline int SM_Count = 0;

  /// Entry 0 the sun (day), entry 1 the moon (night).
  std::vector<std::shared_ptr<Sprite>> SunOrMoonSprites;
  Ref<SpriteRenderer> SunOrMoonSR;
  Ref<BoxCollider> BtnCollider;
  Ref<SpriteRenderer> NightSR, NightCloud, NightHill, NightCloud2, NightHill2;
  Ref<SpriteRenderer> Night_Windows;
  Ref<SpriteRenderer> Light;
  Ref<SpriteRenderer> Night_1, Night_2, Night_3, SunAndMoon;
  Ref<SpriteRenderer> Sun_Moon, Night_BG;
  Ref<SpriteRenderer> SunMoon1_mj, SunMoon2_mj, BG_Night_1, BG_Night_2;
  Ref<SpriteRenderer> DayAndMoon_jt, Night_Windows_jt, Night_BG_jt;
  Ref<SpriteRenderer> SunAndMoon_jys, SunAndMoon_jys2, BG_Night_jys, BG_Night_jys2;
  Ref<AudioSource> source;

  static void Bind(TypeBuilder<BGContrl>& t);
  static int Phase();

  void DayFollowsNight();
  void WindowsIsDayOrNight(Node* node);
  void DayAndNight();
  void DayAndNightSwitch();
  void DayAndNightSwitch_mj();
  void DayAndNightSwitch_jt();
  void DayAndNightSwitch_jys();

  void LightSwitch_1(Node* light);
  void LightSwitch_2(Node* light);
  void LightSwitch_3(Node* light);
  void LightSwitch_4(Node* light);
  void LightSwitch_7(Node* light);

  void Gamma() override;
  void Init() override;

 protected:
  void Start() override;

 private:
  void Flip();
  void Fade(SpriteRenderer* sr, float seconds) const;
  void Show(SpriteRenderer* sr) const;
  void Travel();
  void LightSwitch(Node* light, float step);
};

}  // namespace tt
