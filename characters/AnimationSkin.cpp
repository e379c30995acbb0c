/*
 * Dresses an armature animal in this item when its drag reports OverEvent. Start subscribes
 * OnRelease to that event; each firing goes through the scene's AnimalCloth components and passes
 * this node's name and SlotName to the first one in reach.
 */
#include "characters/AnimationSkin.h"

#include "characters/AnimalCloth.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

void AnimationSkin::Bind(TypeBuilder<AnimationSkin>& t) {
  t.Field("SlotName", &AnimationSkin::SlotName).Field("UseMouthPos", &AnimationSkin::UseMouthPos);
}
TT_REGISTER_COMPONENT(AnimationSkin);

namespace {
constexpr float kMouthReach = 1.5f;
constexpr float kBodyReach = 1;
}  // namespace

void AnimationSkin::Start() {
  Myself = GetComponent<OrderContrl>();
  MyDrag = GetComponent<ModelDrag>();
  if (MyDrag) MyDrag->OverEvent.AddListener(this, [this] { OnRelease(); });
}

void AnimationSkin::OnRelease() {
  for (AnimalCloth* animal : world()->FindObjectsOfType<AnimalCloth>()) {
    Vec3 point;
    float reach;
    if (UseMouthPos) {
      Node* mouth = animal->node()->Find("mouth");
      Log::Debug(animal->node()->name(), " ", mouth ? mouth->name() : "no mouth");
      if (!mouth) continue;
      point = mouth->position();
      reach = kMouthReach;
    } else {
      if (!animal->MyOrder || !animal->MyOrder->boxCollider()) continue;
      point = animal->MyOrder->boxCollider()->bounds().center;
      reach = kBodyReach;
    }
    // Only x and y are compared, so a difference in depth does not matter. The limit itself is out
    // of reach: 1.49 from a mouth dresses, 1.5 does not.
    if (Vec2::Distance(point.xy(), node()->position().xy()) < reach) {
      bool dressed = animal->ChangeSkin(node()->name(), SlotName, Myself.get());
      Log::Info("Succeed", dressed ? "True" : "False");
      // The first animal in reach ends the search even when ChangeSkin returned false, so an
      // animal behind it is not tried.
      return;
    }
  }
}

}  // namespace tt
