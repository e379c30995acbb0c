/*
 * Works two kinds of crossing from trigger events: one restarts a tween on the first child, the
 * other carries the car across on it. Enter and exit events track the two wheels, and a stay event
 * with both inside starts the crossing. The flag finish stops it from starting again until aaa
 * finds both wheels gone. For the carrying kind, isLeft names the bank where the platform waits or
 * is heading; MeetCar sets it from the car's side, and SetCarDown flips it after a ride.
 */
#include "locations/street/Bridge.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "locations/street/CarByTouch.h"

namespace tt {

namespace {
constexpr float kRightBank = 2.61f;  // the platform's local x when waiting on the right
constexpr float kLeftBank = -2.7f;
constexpr float kMeetTime = 0.3f;
constexpr float kRideTime = 1;
constexpr float kSpeedFromLeft = 0.18f;
constexpr float kSpeedFromRight = 0.16f;
constexpr float kAfterExit = 0.01f;
constexpr float kAtBank = 0.01f;
}  // namespace

void BindEnum(EnumBuilder<bridge>& e) {
  e.Value("bridge_t", bridge::bridge_t).Value("bridge_s", bridge::bridge_s);
}

void Bridge::Bind(TypeBuilder<Bridge>& t) {
  t.Field("_bridge", &Bridge::_bridge)
      .Field("Car", &Bridge::Car)
      .Field("isLeft", &Bridge::isLeft)
      .Field("source", &Bridge::source)
      .Method("Finish", &Bridge::Finish);
}
TT_REGISTER_COMPONENT(Bridge);

void Bridge::Awake() {
  if (!Part())
    Log::Error("Bridge: \"", node()->Path(),
               "\" has no moving part (first child); it does nothing");
}

void Bridge::Start() {
  if (!Car) Car = world()->FindWithTag("Car");
  if (Car) moveCar = Car->GetComponent<MoveCar>();
  if (!source) source = GetComponent<AudioSource>();
}

void Bridge::OnEnable() { MeetCar(); }

Node* Bridge::Part() const { return node()->childCount() > 0 ? node()->GetChild(0) : nullptr; }

void Bridge::MeetCar() {
  Node* part = Part();
  // A ride in progress keeps the platform to itself; a second tween on the same local x would
  // fight it.
  if (_bridge != bridge::bridge_s || !part || ride_.IsActive()) return;
  if (!Car) Car = world()->FindWithTag("Car");
  if (!Car) return;
  // A car at exactly the bridge's x counts as being on the left.
  isLeft = !(Car->position().x > node()->position().x);
  meet_.Kill();
  meet_ = Tweens::LocalMoveX(part, isLeft ? kLeftBank : kRightBank, kMeetTime);
}

void Bridge::OnTriggerEnter2D(Collider2D& other) {
  const std::string& n = other.node()->name();
  if (n == "Che_3")
    tire_R = true;
  else if (n == "Che_4")
    tire_L = true;
}

void Bridge::OnTriggerExit2D(Collider2D& other) {
  const std::string& n = other.node()->name();
  if (n == "Che_3")
    tire_R = false;
  else if (n == "Che_4")
    tire_L = false;
  // The wheels are looked at 0.01 s after the exit, so one that comes back within that time keeps
  // finish set.
  Invoke("aaa", kAfterExit, [this] { aaa(); });
}

void Bridge::aaa() {
  if (!tire_L && !tire_R) finish = landed_ = false;
  MeetCar();
}

void Bridge::OnTriggerStay2D(Collider2D& other) {
  if (!other.node()->CompareTag("Car") || !tire_L || !tire_R) return;
  // Stay events keep coming while the car stands here, so finish lets one through per visit,
  // except when the car backs towards the water after a ride.
  if (finish && !BacksOntoWater(*other.node())) return;
  Node* part = Part();
  if (!part) return;
  // This has to come before finish is set: a car told to wait must be able to try again on a later
  // stay event.
  if (WaitsForRaft(*other.node())) return;
  finish = true;
  if (source) source->Play();
  if (_bridge == bridge::bridge_t) {
    if (auto* anim = part->GetComponent<TweenAnimation>())
      anim->Restart();
    else
      Log::Error("Bridge: the drawbridge part \"", part->Path(), "\" has no TweenAnimation");
  } else {
    Car = other.node();
    Carry();
  }
}

void Bridge::Carry() {
  Node* part = Part();
  if (!moveCar) moveCar = Car->GetComponent<MoveCar>();
  // MoveCar multiplies its step by Speed, so 0 holds the car still on the platform even under a
  // held finger.
  if (moveCar) moveCar->Speed = 0;
  Car->SetParent(part);
  landed_ = false;
  meet_.Kill();
  const bool fromLeft = isLeft;
  // The callback can run after the bridge is gone, so it holds a Ref and tests it.
  Ref<Bridge> self(this);
  // On kill as well as on arrival, so a ride cut short never leaves the car on the platform.
  ride_ = Tweens::LocalMoveX(part, fromLeft ? kRightBank : kLeftBank, kRideTime)
              .OnKill([self, fromLeft] {
                if (self) self->SetCarDown(fromLeft);
              });
}

void Bridge::SetCarDown(bool fromLeft) {
  Node* part = Part();
  // A car that no longer hangs on the platform has been set down or moved elsewhere, and is left
  // alone.
  if (!Car || !part || Car->parent() != part) return;
  Car->SetParent(node()->root());
  if (moveCar) moveCar->Speed = fromLeft ? kSpeedFromLeft : kSpeedFromRight;
  isLeft = !fromLeft;
  landed_ = true;
  // BacksOntoWater measures from this x to tell driving off from backing up.
  landedX_ = Car->position().x;
}

bool Bridge::BacksOntoWater(const Node& car) const {
  if (_bridge != bridge::bridge_s || !landed_ || ride_.IsActive()) return false;
  // After a ride to the right isLeft is false: a car that landed at x 10 and now stands at 9.9 has
  // backed towards the water.
  return isLeft ? car.position().x > landedX_ : car.position().x < landedX_;
}

bool Bridge::WaitsForRaft(Node& car) {
  if (_bridge != bridge::bridge_s) return false;
  // With the raft on the left (isLeft true) and the car on the right, this is true != true, so
  // false: the car stops and MeetCar sends the raft over. MeetCar flips isLeft at once, so later
  // calls find the sides matching and wait until the raft is within 0.01 of the bank.
  const bool onRaftsSide = (car.position().x > node()->position().x) != isLeft;
  const float bank = isLeft ? kLeftBank : kRightBank;
  if (onRaftsSide && std::abs(Part()->localPosition().x - bank) < kAtBank) return false;
  if (!moveCar) moveCar = car.GetComponent<MoveCar>();
  // Speed stays 0 through the wait; SetCarDown gives it a value again after the ride.
  if (moveCar) moveCar->Speed = 0;
  if (!onRaftsSide) MeetCar();
  return true;
}

void Bridge::Finish() {
  if (Node* part = Part()) part->SetLocalPosition({1.61f, 0.4f, 0});
}

}  // namespace tt
