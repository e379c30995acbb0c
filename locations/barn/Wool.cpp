/*
 * Merges wool tufts when one is let go. Start hooks Compound to the drag's OverEvent; Compound
 * hides each other tuft that touches this one, and Become turns this node into one of two
 * products. Once merged, the Wool component removes itself and the node lives on as clothes.
 */
#include "locations/barn/Wool.h"

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "core/SharedSparkle.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "services/analytics/MyAnalytics.h"
#include "services/sound/SoundPool.h"

namespace tt {

void Wool::Bind(TypeBuilder<Wool>& t) {
  t.Field("strs", &Wool::strs).Field("sprites", &Wool::sprites).Method("Compound", &Wool::Compound);
}
TT_REGISTER_COMPONENT(Wool);

void Wool::Start() {
  Myself = GetComponent<OrderContrl>();
  if (auto* drag = GetComponent<ModelDrag>())
    drag->OverEvent.AddListener(this, [this] { Compound(); });
  system = SharedSparkleSystem(*world());
}

void Wool::Compound() {
  if (!Myself) return;
  if (strs.size() < 2 || sprites.size() < 2) {
    Log::Error(node()->Path(), ": a wool tuft needs two product names and two sprites");
    return;
  }
  bool merged = false;
  for (Wool* other : world()->FindObjectsOfType<Wool>()) {
    if (other == this || !other->Myself ||
        !OrderContrl::Intersects(Myself->bounds(), other->Myself->bounds(), node(), other->node()))
      continue;
    MyAnalytics::LogEvent("羊圈羊毛合成");
    SoundPool::GetInstance()->PlaySound(kSound);
    // Drawn again for each tuft touched, so with two of them the second draw decides the name and
    // sprite.
    Become(Random::Range(0, 2));
    if (system) {
      system->node()->SetPosition(node()->position());
      system->Play();
    }
    other->node()->SetActive(false);
    merged = true;
  }
  // Waits until the loop is done, so one release can take in several tufts.
  if (merged) Destroy(this);
}

void Wool::Become(int product) {
  OrderContrl& o = *Myself;
  node()->SetName(strs[product]);
  if (o.mainRenderer()) o.mainRenderer()->sprite = sprites[product];
  // Has to follow the sprite change, as the product's picture may differ in size from the tuft's.
  o.FitBox();
  if (product == 0) o.cap_ID = kAccessoryCap;
  o._type = ObjType::clothes;
}

}  // namespace tt
