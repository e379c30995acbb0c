#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AudioSource;
class Collider2D;
class Node;
class TweenAnimation;

/// The street car (tagged "Car"): a held finger on the right or left half of the screen
/// drives it, and it coasts to a stop once the finger lifts. Moves are per frame, never
/// scaled by the frame time, so `Speed` is a distance a frame. Boost strips are trigger
/// areas named "jiasu". Its fourth child puffs smoke while driven, its fifth shows the
/// boost; disabled until the driver is seated.
class MoveCar : public Component {
 public:
  static void Bind(TypeBuilder<MoveCar>& t);

  float Speed = 0.18f;
  Ref<Node> LeftWheel, RightWheel;
  float width = 0;
  float accSpeed = 0;
  bool IsMouseUp = false;
  bool Left = false;
  bool Cut = false;
  Ref<Node> Smoke;
  Ref<TweenAnimation> tweenAnimation;
  Ref<AudioSource> source;

  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Drive(bool left);
  void BoostFade();
  Ref<Node> boost_;
};

}  // namespace tt
