/*
 * Lets a thing be eaten by the first human figure whose head it overlaps and whose mouth, if it
 * has one, is near enough.
 */
#include "characters/character.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "core/SharedSparkle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

namespace {
constexpr float kMouthReach = 0.4f;
}  // namespace

bool OrderContrl::BeEaten() {
  if (!Sr) return false;
  for (OrderContrl* eater : world()->FindObjectsOfType<OrderContrl>()) {
    if (eater == this || eater->type != ObjType::human) continue;
    Node* head = eater->node()->Find(rig::kHead);
    auto* headRenderer = head ? head->GetComponent<SpriteRenderer>() : nullptr;
    if (!headRenderer) continue;
    if (!Intersects(Sr->bounds(), headRenderer->bounds(), node(), head)) continue;
    if (Node* mouth = eater->node()->Find(rig::kMouth)) {
      // A miss here goes on to the next figure. A figure without a mouth node eats on head overlap
      // alone, with no eating face.
      if (Vec2::Distance(mouth->position().xy(), position().xy()) >= kMouthReach) continue;
      if (eater->Character) eater->Character->EatFace();
    }
    if (Node* fx = FindSharedSparkle(*world())) {
      system = fx->GetComponent<ParticleSystem>();
      fx->SetPosition(head->position());
      if (system) system->Play();
    }
    // Comes last, since the overlap and distance tests read this thing's own sprite and position.
    destroy();
    return true;
  }
  return false;
}

}  // namespace tt
