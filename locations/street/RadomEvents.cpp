/*
 * Carries out what a drawn road event does: ripening fruit, popping up moles, moving the car,
 * playing the straw figure or shifting the road piece. Content reaches the operations by the names
 * registered in Bind. The timed sequences run as coroutines, which hold a Ref across their waits
 * because the node may be gone when they resume.
 */
#include "locations/street/RadomEvents.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "locations/street/Land.h"
#include "scenes/buttons/ModelButton.h"

namespace tt {

namespace {
constexpr float kRipenFade = 0.5f;
constexpr float kRipenGap = 0.4f;
constexpr float kMoleGap = 0.2f;
constexpr float kStrawFade = 0.5f;

Event<>* TapEvent(Node* n) {
  auto* button = n->GetComponent<ModelButton>();
  if (!button) Log::Error("RadomEvents: \"", n->Path(), "\" has no ModelButton to tap");
  return button ? &button->MyOnClick : nullptr;
}

// Fruit i starts at 0.4 * i s and fades for 0.5 s, so neighbours overlap by 0.1 s: the third
// starts at 0.8 s and ends at 1.3 s. A child without a sprite still takes up its gap.
Routine Ripen(Node* fruits) {
  Ref<Node> list(fruits);
  for (int i = 0; list && i < list->childCount(); ++i) {
    if (auto* sr = list->GetChild(i)->GetComponent<SpriteRenderer>())
      Tweens::Fade(sr, 1, kRipenFade);
    co_await WaitForSeconds(kRipenGap);
  }
}

Routine PopUp(Node* field) {
  Ref<Node> moles(field);
  // Child 0 is left out: with four children the taps come at 0, 0.2 and 0.4 s.
  for (int i = 1; moles && i < moles->childCount(); ++i) {
    if (Event<>* tap = TapEvent(moles->GetChild(i))) tap->Invoke();
    co_await WaitForSeconds(kMoleGap);
  }
}
}  // namespace

void RadomEvents::Bind(TypeBuilder<RadomEvents>& t) {
  t.Field("RadomEvent", &RadomEvents::RadomEvent)
      .Field("Land", &RadomEvents::Land)
      .Field("ToPoint", &RadomEvents::ToPoint)
      .Method("Fructify", &RadomEvents::Fructify)
      .Method("Whack_a_mole", &RadomEvents::Whack_a_mole)
      .Method("BackToStartingPoint", &RadomEvents::BackToStartingPoint)
      .Method("PlayAni", &RadomEvents::PlayAni)
      .Method("Daocao", &RadomEvents::Daocao)
      .Method("HitDaocao", &RadomEvents::HitDaocao)
      .Method("StartPoint", &RadomEvents::StartPoint)
      .Method("OverPoint", &RadomEvents::OverPoint);
}
TT_REGISTER_COMPONENT(RadomEvents);

Node* RadomEvents::FindCar() const {
  Node* car = world()->FindWithTag("Car");
  if (!car)
    Log::Error("RadomEvents: no street car (a node tagged \"Car\") for \"", node()->Path(), "\"");
  return car;
}

void RadomEvents::Fructify() {
  if (node()->childCount() == 0) {
    Log::Error("RadomEvents: \"", node()->Path(), "\" has no fruit (first child) to ripen");
    return;
  }
  StartCoroutine(Ripen(node()->GetChild(0)));
}

void RadomEvents::Whack_a_mole() { StartCoroutine(PopUp(node())); }

void RadomEvents::BackToStartingPoint() {
  if (Node* car = FindCar()) car->SetPosition(ToPoint);
}

void RadomEvents::PlayAni() {
  if (Event<>* tap = TapEvent(node())) tap->Invoke();
}

void RadomEvents::Daocao() {
  if (node()->childCount() == 0) return;
  if (auto* sr = node()->GetChild(0)->GetComponent<SpriteRenderer>()) sr->color = Color::white();
}

void RadomEvents::HitDaocao() {
  if (auto* sr = GetComponent<SpriteRenderer>()) Tweens::Fade(sr, 0, kStrawFade);
  if (node()->childCount() == 0) return;
  if (auto* straw = node()->GetChild(0)->GetComponent<ParticleSystem>()) straw->Play();
}

// The car may still be a child of the road piece after driving out of it, so it is detached first;
// otherwise moving the piece would carry the car along.
void RadomEvents::MoveLandAhead(Node* car, Vec3 end) {
  car->SetParent(node()->root());
  if (Land)
    Land->node()->SetPosition(end);
  else
    Log::Error("RadomEvents: the wrap point \"", node()->Path(), "\" has no road piece (Land)");
}

void RadomEvents::StartPoint() {
  Node* car = FindCar();
  // A car to the right of the point is heading left: with the point at 0 and the car at 3, the
  // piece goes to x = -63.95808. The tt:: is needed because the member Land hides the class name.
  if (car && car->position().x > node()->position().x) MoveLandAhead(car, tt::Land::kPointLeftEnd);
}

void RadomEvents::OverPoint() {
  Node* car = FindCar();
  if (car && car->position().x < node()->position().x) MoveLandAhead(car, tt::Land::kPointRightEnd);
}

}  // namespace tt
