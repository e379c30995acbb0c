/*
 * Turns the release of a dragged piece into a meal: SetOrder hooks EatIt to the end of the drag,
 * and EatIt searches the dispenser's animals for a mouth, puts the sparkle there and destroys the
 * piece.
 */
#include "locations/street/Forage.h"

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/render/ParticleSystem.h"
#include "locations/street/MakeForage.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr float kMouthReach = 2.0f;
constexpr int kForageSound = 4;
}  // namespace

void Forage::SetOrder(OrderContrl* order, MakeForage* maker, ParticleSystem* fx) {
  Myself = order;
  makeForage = maker;
  particle = fx;
  if (auto* drag = order ? order->GetComponent<ModelDrag>() : nullptr)
    drag->OverEvent.AddListener(this, [this] { EatIt(); });
}

void Forage::EatIt() {
  if (!makeForage || !Myself) return;
  const Vec2 at = node()->position().xy();
  for (const Ref<OrderContrl>& animal : makeForage->AnimalsOrders) {
    if (!animal) continue;
    Node* mouth = animal->node()->Find("mouth");
    if (!mouth || !mouth->activeInHierarchy()) continue;
    // The test is strict and ignores depth: a mouth exactly 2 units away is out of reach.
    if (Vec2::Distance(at, mouth->position().xy()) >= kMouthReach) continue;
    SoundPool::GetInstance()->PlaySound(kForageSound);
    if (particle) {
      particle->node()->SetPosition(mouth->position());
      particle->Play();
    }
    Myself->destroy();
    return;
  }
}

}  // namespace tt
