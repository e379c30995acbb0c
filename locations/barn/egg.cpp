/*
 * Changes an egg in place: the first drag frees its hen house, Break_eggshell turns it into a
 * chick and SmashGoldEgg into a random surprise.
 */
#include "locations/barn/egg.h"

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/barn/Incubator.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

void egg::Bind(TypeBuilder<egg>& t) {
  t.Inherit<LaidEgg>().Field("sprites", &egg::sprites).Method("SmashGoldEgg", &egg::SmashGoldEgg);
}
TT_REGISTER_COMPONENT(egg);

void egg::Start() {
  Egg_order = GetComponent<OrderContrl>();
  if (auto* drag = GetComponent<ModelDrag>())
    drag->BeginEvent.AddListener(this, [this] {
      // Only the first drag counts; a later one could clear haveEgg while a newer egg lies in the
      // hen house.
      if (Click) return;
      if (henhouse) henhouse->haveEgg = false;
      Click = true;
    });
}

void egg::Break_eggshell() {
  if (node()->childCount() < 2 || !Egg_order) {
    Log::Error(node()->Path(),
               ": an egg needs its shell and chick pictures and an OrderContrl to hatch");
    return;
  }
  node()->GetChild(0)->SetActive(false);
  node()->GetChild(1)->SetActive(true);
  Egg_order->_type = ObjType::animals;
  // Incubator hatches only nodes named "Egg", so the new name keeps a chick left in its slot from
  // hatching again.
  node()->SetName("xiaoji");
  Incubator::Count += 1;
  MyAnalytics::LogEvent("羊圈孵小鸡");
}

void egg::SmashGoldEgg() {
  if (sprites.empty() || !Egg_order || !Egg_order->mainRenderer()) {
    Log::Error(node()->Path(), ": a golden egg needs its surprise sprites and a sprite renderer");
    return;
  }
  Egg_order->mainRenderer()->sprite = sprites[Random::Range(0, static_cast<int>(sprites.size()))];
  Egg_order->FitBox();
  // Only the component goes; the node stays with its surprise and cannot be smashed again.
  Destroy(this);
}

}  // namespace tt
