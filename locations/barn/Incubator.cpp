/*
 * Swaps a shut and an open door on each click and hatches eggs when the door shuts. Start collects
 * the parts and ties the buttons of both the incubator and the open door to OnClick. Opening
 * enables the slots' colliders and shifts the front parts; closing undoes both and then runs
 * Hatch, which asks each egg to break its own shell.
 */
#include "locations/barn/Incubator.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "locations/barn/egg.h"
#include "scenes/buttons/ModelButton.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr int kDoorSound = 9;
constexpr int kHatchSound = 10;
}  // namespace

void Incubator::Bind(TypeBuilder<Incubator>& t) {
  t.Field("Light", &Incubator::Light).Method("OnClick", &Incubator::OnClick);
}
TT_REGISTER_COMPONENT(Incubator);

void Incubator::Start() {
  button = GetComponent<ModelButton>();
  Door = node()->Find("door");
  Door2 = node()->childCount() > 3 ? node()->GetChild(3) : nullptr;
  for (auto* b : node()->GetComponentsInChildren<BoxCollider2D>(true)) boxes.emplace_back(b);
  if (!Door || !Door2)
    Log::Error(node()->Path(),
               ": the incubator needs its door \"door\" and an open door as fourth child");
  if (boxes.empty())
    Log::Error(node()->Path(), ": the incubator has no egg slots (2D box colliders)");
  if (button) button->MyOnClick.AddListener(this, [this] { OnClick(); });
  if (auto* other = Door2 ? Door2->GetComponent<ModelButton>() : nullptr)
    other->MyOnClick.AddListener(this, [this] { OnClick(); });
}

void Incubator::MoveFrontParts(float dz) {
  for (int i : {0, 2})
    if (Node* part = i < node()->childCount() ? node()->GetChild(i) : nullptr)
      part->SetLocalPosition(part->localPosition() + Vec3{0, 0, dz});
}

void Incubator::OnClick() {
  if (!Door || !Door2) return;
  SoundPool::GetInstance()->PlaySound(kDoorSound);
  Door->SetActive(!Door->activeSelf());
  Door2->SetActive(!Door2->activeSelf());
  const bool open = !Door->activeSelf();
  for (const auto& b : boxes)
    if (b) b->SetEnabled(open);
  if (open) {
    MoveFrontParts(-5);
    return;
  }
  // Takes back the -5 of the opening, so repeated clicks do not make the parts drift.
  MoveFrontParts(5);
  Hatch();
}

void Incubator::Hatch() {
  for (const auto& slot : boxes) {
    if (!slot || slot->node()->childCount() != 1) continue;
    Node* inside = slot->node()->GetChild(0);
    auto* e = inside->GetComponent<egg>();
    // Break_eggshell raises Count, so the limit is checked anew for each slot: at 19 with two eggs
    // inside, only the first hatches.
    if (inside->name() != "Egg" || !e || Count >= kMaxChicks) continue;
    e->Break_eggshell();
    if (!Light) continue;
    Tweens::Fade(Light.get(), 1, 1).OnComplete([this] {
      // The fade ends a second later, when the light may be gone, hence the second check.
      if (Light) Light->color = Color::clear();
      SoundPool::GetInstance()->PlaySound(kHatchSound);
    });
  }
}

}  // namespace tt
