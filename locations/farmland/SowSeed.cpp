/*
 * Sows beds as a seed bag is dragged over them. Each drag event runs Sowing, which offers the bag
 * to every bed closer than 1 unit and tilts it; the drop runs StopSowing, which sets it upright.
 * The tweener_1 handle marks a drag that has already tilted, so tilt and particles start once
 * until the drop clears it.
 */
#include "locations/farmland/SowSeed.h"

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "locations/farmland/Beds.h"
#include "locations/farmland/Container_Soil.h"

namespace tt {

void SowSeed::Bind(TypeBuilder<SowSeed>& t) {
  t.Field("isF", &SowSeed::isF).Method("Init", &SowSeed::Init);
}
TT_REGISTER_COMPONENT(SowSeed);

void SowSeed::Start() {
  Node* holder = node();
  drag = GetComponent<ModelDrag>();
  // The drag may sit on the parent; the OrderContrl is then taken from there too, since its node's
  // name selects the crop.
  if (!drag && node()->parent()) {
    holder = node()->parent();
    drag = holder->GetComponent<ModelDrag>();
  }
  order = holder->GetComponent<OrderContrl>();
  if (drag) {
    drag->DragEvent.AddListener(this, [this] { Sowing(); });
    drag->OverEvent.AddListener(this, [this] { StopSowing(); });
  }
  Init();
  OnLoadedScene(*this, [this] { Init(); });
  if (node()->childCount() > 0) Ps = node()->GetChild(0)->GetComponent<ParticleSystem>();
}

void SowSeed::Init() { _Soils = CollectBeds(*this); }

void SowSeed::Tilt() {
  if (!tweener_1) tweener_1 = Tweens::Rotate(node(), {0, 0, 53}, 0.5f, RotateMode::Fast);
}

void SowSeed::Sowing() {
  Vec2 at = node()->position().xy();
  for (const auto& soil : _Soils) {
    Container_Soil* bed = soil.get();
    if (!bed || Vec2::Distance(bed->node()->position().xy(), at) >= 1.0f) continue;
    // Such a bag moves on before Sow and the particles.
    if (isF) {
      Tilt();
      continue;
    }
    // A taken bed ignores the call, so repeating it on each drag event does no harm.
    bed->Sow(order.get());
    if (!tweener_1) {
      Tilt();
      if (Ps) Ps->Play();
    }
  }
}

void SowSeed::StopSowing() {
  tweener_1.Kill();
  tweener_1 = {};
  node()->SetEulerAngles(Vec3::zero());
  if (Ps) Ps->Stop();
}

}  // namespace tt
