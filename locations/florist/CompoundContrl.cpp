/*
 * Ties two flowers of different kinds into one bouquet when a drag ends. Compound asks CanCompound
 * for a partner, hides that flower under this node, and turns this component into the bouquet that
 * Tie names. The picture comes from FloristOtherEvents on the root node, in the order Tie's
 * indices expect. Afterwards the box is refitted and the node shifted to keep its foot in place.
 */
#include "locations/florist/CompoundContrl.h"

#include <algorithm>

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "core/SharedSparkle.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "locations/florist/FloristOtherEvents.h"
#include "services/sound/SoundPool.h"

namespace tt {

void BindEnum(EnumBuilder<CompoundType>& e) {
  e.Value("flower_1", CompoundType::flower_1)
      .Value("flower_2", CompoundType::flower_2)
      .Value("flower_3", CompoundType::flower_3)
      .Value("bouquet_1", CompoundType::bouquet_1)
      .Value("bouquet_2", CompoundType::bouquet_2)
      .Value("bouquet_3", CompoundType::bouquet_3);
}

void CompoundContrl::Bind(TypeBuilder<CompoundContrl>& t) {
  t.Field("_CompoundType", &CompoundContrl::_CompoundType)
      .Method("Compound", &CompoundContrl::Compound);
}
TT_REGISTER_COMPONENT(CompoundContrl);

namespace {

struct Bouquet {
  CompoundType result;
  int picture;  // into FloristOtherEvents::sprites
};

/// Two different flower kinds always make the same bouquet, whichever was released.
Bouquet Tie(CompoundType a, CompoundType b) {
  auto has = [&](CompoundType k) { return a == k || b == k; };
  if (has(CompoundType::flower_1) && has(CompoundType::flower_2))
    return {CompoundType::bouquet_1, 0};
  if (has(CompoundType::flower_1) && has(CompoundType::flower_3))
    return {CompoundType::bouquet_2, 1};
  // What remains is flower_2 with flower_3. This relies on CanCompound having passed only pairs of
  // different flowers, since any other pair would land here too.
  return {CompoundType::bouquet_3, 2};
}

}  // namespace

void CompoundContrl::Start() {
  using K = CompoundType;
  // No kind lists itself, so equal flowers never tie, and a flower that meets itself in the scan
  // passes over itself.
  CompoundDic = {{K::flower_1, {K::flower_2, K::flower_3}},
                 {K::flower_2, {K::flower_1, K::flower_3}},
                 {K::flower_3, {K::flower_2, K::flower_1}}};
  Drag = GetComponent<ModelDrag>();
  floristOtherEvents = node()->root()->GetComponent<FloristOtherEvents>();
  Sr = GetComponent<SpriteRenderer>();
  order = GetComponent<OrderContrl>();
  if (Drag) Drag->OverEvent.AddListener(this, [this] { Compound(); });
}

CompoundContrl* CompoundContrl::CanCompound() {
  compounds.clear();
  for (CompoundContrl* c : world()->FindObjectsOfType<CompoundContrl>()) compounds.emplace_back(c);
  Vec2 at = node()->position().xy();
  // The first match in scan order is taken, not the nearest; a neighbour exactly 0.4 away is
  // already too far.
  for (const auto& ref : compounds) {
    CompoundContrl* other = ref.get();
    if (!other || Vec2::Distance(other->node()->position().xy(), at) >= 0.4f) continue;
    auto partners = CompoundDic.find(_CompoundType);
    // A bouquet has no entry, so it finds no partner and stays as it is.
    if (partners == CompoundDic.end()) return nullptr;
    const auto& kinds = partners->second;
    if (std::find(kinds.begin(), kinds.end(), other->_CompoundType) != kinds.end()) return other;
  }
  return nullptr;
}

void CompoundContrl::Compound() {
  SoundPool::GetInstance()->PlaySound(1);
  CompoundContrl* partner = CanCompound();
  if (!partner) return;
  partner->node()->SetActive(false);
  partner->node()->SetParent(node());
  // Measured before the picture and box change, as it is the height to restore. If the foot was at
  // 1.0 and the new box ends at 0.6, the node rises by 0.4.
  const float foot = order ? order->bounds().min().y : 0;
  // Tie needs both flower kinds, so it runs before this one's type is overwritten.
  Bouquet b = Tie(_CompoundType, partner->_CompoundType);
  _CompoundType = b.result;
  const auto* pictures = floristOtherEvents ? &floristOtherEvents->sprites : nullptr;
  // A missing picture is only logged: the type has already changed, and the sparkle and refit
  // still follow.
  if (Sr && pictures && b.picture < static_cast<int>(pictures->size()))
    Sr->sprite = (*pictures)[b.picture];
  else
    Log::Error("bouquet picture ", b.picture, " missing for ", node()->Path());
  PlaySharedSparkle(*world(), node()->position());
  if (order) {
    order->FitBox();
    // The bouquet's picture reaches lower than the flower's: with its foot kept where the
    // flower's was, placement still finds the floor under it instead of leaving it sunk.
    node()->SetPosition(node()->position() + Vec3{0, foot - order->bounds().min().y, 0});
  }
}

}  // namespace tt
