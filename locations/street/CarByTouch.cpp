/*
 * Moves the car along its own x axis while a finger is held and lets it coast afterwards. Update
 * ramps accSpeed up during the hold and down after it, and Drive multiplies Speed by it for both
 * the step and the wheel turn. Boost strips raise Speed through the trigger events, and BoostFade
 * brings it down again once Cut says the strip was left. IsMouseUp separates holding from
 * coasting, and OnEnable uses it to notice a hold that ended while the car was disabled.
 */
#include "locations/street/CarByTouch.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"

namespace tt {

namespace {
constexpr float kBoostCap = 0.26f;     // a strip adds no speed from here up
constexpr float kCruiseSpeed = 0.18f;  // after a strip the extra speed fades down to this
constexpr float kWheelTurn = 30;       // degrees of wheel turn per unit of travel

bool IsBoostStrip(const Collider2D& c) { return c.node()->name() == "jiasu"; }

void TurnWheel(Node* wheel, float degrees) {
  if (wheel) wheel->SetLocalRotation(wheel->localRotation() * Quat::Euler(0, 0, degrees));
}
}  // namespace

void MoveCar::Bind(TypeBuilder<MoveCar>& t) {
  t.Field("Speed", &MoveCar::Speed)
      .Field("LeftWheel", &MoveCar::LeftWheel)
      .Field("RightWheel", &MoveCar::RightWheel)
      .Field("tweenAnimation", &MoveCar::tweenAnimation)
      .Field("source", &MoveCar::source);
}
TT_REGISTER_COMPONENT(MoveCar);

void MoveCar::Awake() {
  // The boost visual is needed by the strips even before the car first drives.
  Node* car = node();
  // A shorter child list leaves Smoke or boost_ empty, and their uses test for that. Four children
  // give smoke but no boost visual.
  if (car->childCount() < 5) {
    Log::Error("MoveCar: the car \"", car->Path(), "\" has ", car->childCount(),
               " children; smoke (4th) and boost visual (5th) are missing, driving without them");
  }
  if (car->childCount() > 3) Smoke = car->GetChild(3);
  if (car->childCount() > 4) boost_ = car->GetChild(4);
  if (!tweenAnimation) tweenAnimation = GetComponent<TweenAnimation>();
  if (!source) source = GetComponent<AudioSource>();
}

void MoveCar::OnEnable() {
  // A finger lifted while the street was away never reached Update: the car is parked.
  if (IsMouseUp || world()->Get<Input>().GetMouseButton(0)) return;
  IsMouseUp = true;
  // The car stops dead here instead of coasting on from the old hold.
  accSpeed = 0;
  if (Smoke) Smoke->SetActive(false);
  if (tweenAnimation) tweenAnimation->Play();
}

void MoveCar::Start() { width = static_cast<float>(world()->Get<Screen>().width()); }

void MoveCar::Drive(bool left) {
  const float step = Speed * accSpeed;
  node()->Translate(node()->TransformDirection({left ? -step : step, 0, 0}));
  // Wheels turn against the travel: at Speed 0.18 and accSpeed 0.5 a drive to the right moves 0.09
  // and turns them by -2.7 degrees.
  const float turn = (left ? 1.0f : -1.0f) * Speed * kWheelTurn * accSpeed;
  TurnWheel(LeftWheel.get(), turn);
  TurnWheel(RightWheel.get(), turn);
}

void MoveCar::BoostFade() {
  // The fade loses 1 unit of speed per second, so going from 0.26 to 0.18 takes about 0.08 s.
  if (Cut && Speed > kCruiseSpeed) Speed -= world()->time().deltaTime;
}

void MoveCar::Update() {
  const Input& input = world()->Get<Input>();
  const float dt = world()->time().deltaTime;
  if (input.GetMouseButtonDown(0) && Smoke) Smoke->SetActive(true);
  if (input.GetMouseButton(0)) {
    if (tweenAnimation) tweenAnimation->Pause();
    IsMouseUp = false;
    // Full pull is reached after about one second of holding.
    if (accSpeed < 1) accSpeed += dt;
    // A finger exactly in the middle drives left.
    Left = !(input.mousePosition().x > width * 0.5f);
    Drive(Left);
  }
  if (input.GetMouseButtonUp(0)) {
    if (tweenAnimation) tweenAnimation->Play();
    if (Smoke) Smoke->SetActive(false);
    IsMouseUp = true;
  } else if (!IsMouseUp) {
    BoostFade();
    return;
  }
  // Clamped at 0, because a negative value would make the car roll backwards at the end of its
  // coast.
  if (accSpeed > 0) accSpeed = std::max(accSpeed - dt, 0.0f);
  // Left keeps its value from the hold, so the car coasts the way it was going.
  Drive(Left);
  BoostFade();
}

void MoveCar::OnTriggerStay2D(Collider2D& other) {
  if (!IsBoostStrip(other) || Speed >= kBoostCap) return;
  Speed += world()->time().deltaTime;
  // Stops BoostFade from eating the gain while the car is still on a strip, for example when it
  // reaches a second one before the fade is over.
  Cut = false;
  if (source && !source->isPlaying()) source->Play();
  if (boost_) boost_->SetActive(true);
}

void MoveCar::OnTriggerExit2D(Collider2D& other) {
  if (!IsBoostStrip(other)) return;
  Cut = true;
  if (boost_) boost_->SetActive(false);
}

}  // namespace tt
