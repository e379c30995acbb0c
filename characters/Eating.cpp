/*
 * Lets characters eat food that is let go over their head, by adding BeEaten to the ThingHooks.
 * The first human whose head overlaps the food and whose mouth is close enough takes it: the
 * eating face and the shared sparkle play, the food is destroyed and the answer is true.
 */
#include "characters/character.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "core/SharedSparkle.h"
#include "core/ThingHooks.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

namespace {
constexpr float kMouthReach = 0.4f;

// Food let go over a character's head is eaten when its mouth is near.
bool BeEaten(OrderContrl& food) {
  SpriteRenderer* own = food.mainRenderer();
  if (!own) return false;
  for (OrderContrl* eater : food.world()->FindObjectsOfType<OrderContrl>()) {
    if (eater == &food || eater->type != ObjType::human) continue;
    Node* head = eater->node()->Find(rig::kHead);
    auto* headRenderer = head ? head->GetComponent<SpriteRenderer>() : nullptr;
    if (!headRenderer) continue;
    if (!OrderContrl::Intersects(own->bounds(), headRenderer->bounds(), food.node(), head))
      continue;
    // A head without a mouth node eats on overlap alone, with neither the distance test nor the
    // eating face.
    if (Node* mouth = eater->node()->Find(rig::kMouth)) {
      if (Vec2::Distance(mouth->position().xy(), food.position().xy()) >= kMouthReach) continue;
      if (eater->figure()) eater->figure()->EatFace();
    }
    if (Node* fx = FindSharedSparkle(*food.world())) {
      fx->SetPosition(head->position());
      if (auto* system = fx->GetComponent<ParticleSystem>()) system->Play();
    }
    // Comes last, since the tests above still read the food's bounds and position.
    food.destroy();
    return true;
  }
  return false;
}

const bool kMouthsEat = ThingHooks::Add({.eat = BeEaten});
}  // namespace

}  // namespace tt
