#pragma once
#include <memory>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class AnimationState;
class Armature;
class AudioSource;
class BoxCollider;
class DayNight;
class SpriteRenderer;

/// The home's small toys, each operation bound to a tap or a drag in the content: the
/// wall clock, the aerial, the pictures, the light, the door leaves, the tap and the
/// bowl, the hobby horse, the pizza and the box sounds.
class HomeOtherEvents : public Component {
 public:
  static void Bind(TypeBuilder<HomeOtherEvents>& t);
  static constexpr float kClockPeriod = 60;
  static constexpr float kLightStep = 0.072f;

  Ref<Node> Antenna;
  int spritesCount = 0;
  int DoorClickCount = 0;
  int UACS_index = 0;
  Ref<Node> shi, fen;
  Ref<Node> LeftDoor, RightDoor;
  std::vector<Ref<Armature>> UACS_dt;
  Ref<Armature> UAC_lz;
  std::shared_ptr<AnimationState> State;
  std::shared_ptr<AnimationState> UACS_State1;
  /// The town's day/night controller, found through the scene switcher when not set.
  Ref<DayNight> bGContrl;
  Ref<Node> Water, Water_pool;
  Ref<Node> WaterPoint;
  Ref<Node> Bowl;
  int ClickCount_Water = 0;
  Ref<SpriteRenderer> WaterOfBowl;
  Ref<BoxCollider> box;
  Ref<Node> Hobbyhorse;
  Tween tweener_mm1;
  Ref<AudioSource> OpenBx, CloseBx;
  Ref<AudioSource> source;
  int bx1 = 0, bx2 = 0;
  int count_lz = 0;

  void Bx1();
  void Bx2();
  void PlayAudioBtn();
  void PlayAudio(Node* audio);
  void FaucetClick();
  void SavingWater();
  void Switcher();
  void Light_lz_Switch();
  void OpenTheDoor();
  void PlayDragon();
  void Pizza(Node* pizza);
  void HobbyhorseRotation();
  void Hobbyhorse_Rotation();
  void StopHobbyhorseRotation();

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine WallClock();
  void ShowTime();
  void NextPicture();
  void PlayOpenOrClose(int clicks);
  Tween waterTween_, poolTween_;
};

}  // namespace tt
