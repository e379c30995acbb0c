/*
 * Grows a crop in a bed of soil, one armature per stage. A crop arrives through ComeIn with a
 * dragged seed or through one of the Sow methods, which copy its stages into DragonModels and
 * start the first with GrowUp. Update watches the playing stage and StageEnd moves Index on; each
 * later stage needs another GrowUp. After the last stage the harvest Flower gets the grown model
 * and the growth state is cleared. Start must come first, since it fills the crop tables.
 */
#include "locations/farmland/Container_Soil.h"

#include "characters/ArmatureUtil.h"
#include "core/OrderContrl.h"
#include "core/SharedSparkle.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "locations/farmland/Flower.h"
#include "services/sound/SoundPool.h"

namespace tt {

void Container_Soil::Bind(TypeBuilder<Container_Soil>& t) {
  t.Inherit<Container>()
      .Field("seeds", &Container_Soil::seeds)
      .Field("StartHave", &Container_Soil::StartHave)
      .Field("js", &Container_Soil::js)
      .Field("sf", &Container_Soil::sf)
      .Field("TipsSr", &Container_Soil::TipsSr)
      .Method("Sow", static_cast<void (Container_Soil::*)()>(&Container_Soil::Sow))
      .Method("GrowUp", &Container_Soil::GrowUp);
}
TT_REGISTER_COMPONENT(Container_Soil);

namespace {

/// A crop that could never be harvested would keep its bed taken for good, so such a
/// crop is left out of the bed's table with the reason.
bool Growable(const Seed& s, const Node& bed) {
  const char* fault = nullptr;
  if (s.Value.empty()) fault = "has no stages";
  for (const auto& stage : s.Value)
    if (!stage) fault = "has a stage without its armature";
  // Checked last, so it replaces an earlier reason: a crop lacking both stages and harvest is
  // logged only for the harvest.
  if (!s.Flower || !s.Flower->GetComponent<Flower>()) fault = "has no harvest set";
  if (fault) Log::Error("crop \"", s.Key, "\" of bed ", bed.Path(), " ", fault, ": it is not sown");
  return !fault;
}

}  // namespace

void Container_Soil::Start() {
  for (const Seed& s : seeds) {
    if (!Growable(s, *node())) continue;
    DragonDic[s.Key] = s.Value;
    flowerDic[s.Key] = s.Flower;
  }
  MaxY = collider2d ? collider2d->bounds().max().y : node()->position().y;
  ps = SharedSparkleSystem(*world());
  if (StartHave) {
    Sow();
    // One draw in three gives 1, which makes Update grow the crop a further stage once no stage is
    // playing.
    a = Random::Range(0, 3);
  }
}

const std::vector<Ref<Armature>>* Container_Soil::Crop(const std::string& name) {
  auto it = DragonDic.find(name);
  if (it != DragonDic.end()) return &it->second;
  if (unknownLogged_ != name) Log::Error("bed ", node()->Path(), " grows no crop \"", name, "\"");
  unknownLogged_ = name;
  return nullptr;
}

void Container_Soil::Tip(const std::shared_ptr<Sprite>& bubble) {
  if (TipsSr) TipsSr->sprite = bubble;
}

void Container_Soil::Sow() {
  if (Have) return;
  // Gives Seed_0 to Seed_6; a name missing from the table leaves the bed empty.
  std::string name = "Seed_" + std::to_string(Random::Range(0, 7));
  const auto* stages = Crop(name);
  if (!stages) return;
  Tip(js);
  DragonModels = *stages;
  GrowUp();
  PlantName = name;
  Have = true;
}

void Container_Soil::Sow(OrderContrl* object) {
  if (Have || ChildOrder || !object) return;
  const std::string& name = object->node()->name();
  const auto* stages = Crop(name);
  if (!stages) return;
  Tip(js);
  ChildOrder = object;
  DragonModels = *stages;
  GrowUp();
  PlantName = name;
  Have = true;
}

void Container_Soil::GrowUp() {
  // A set state means a stage is still playing, so extra calls neither restart it nor raise Count.
  if (state || DragonModels.empty()) return;
  _UAC = PlayAnimation();
  ++Count;
}

Armature* Container_Soil::PlayAnimation() {
  for (int i = 0; i < static_cast<int>(DragonModels.size()); ++i) {
    Armature* stage = DragonModels[i].get();
    if (!stage) continue;
    // Stages before Index are hidden and those after it are not touched, as the loop returns at
    // Index.
    stage->node()->SetActive(i == Index);
    if (i == Index) {
      state = stage->animation.Play("z");
      return stage;
    }
  }
  return nullptr;
}

Vec2 Container_Soil::Pos() const {
  if (!collider2d) return node()->position().xy();
  Bounds b = collider2d->bounds();
  return {b.center.x, b.max().y};
}

bool Container_Soil::Accepts(Node* LastParent, OrderContrl& o) {
  if (Have || !IsAllowType(o._type) || LastParent == node() || ChildOrder) return false;
  if (o.node()->tag().find("seed") == std::string::npos) return false;
  // The seed's lower edge may be up to 2 above the bed's top: with MaxY 1.5, 3.5 passes and 3.6
  // does not.
  if (!o.boxCollider() || o.boxCollider()->bounds().min().y > MaxY + 2.0f) return false;
  // Asked last because Crop logs unknown names, and an object without a seed tag is no missing
  // crop.
  return Crop(o.node()->name()) != nullptr;
}

void Container_Soil::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!orderContrl) return;
  OrderContrl& o = *orderContrl;
  if (!Accepts(LastParent, o)) {
    // Only the last parent is recorded: the bed stays out of the object's list of vessels.
    o.ComesFrom(node());
    o.SetVessels(true);
    return;
  }
  Have = true;
  // Accepts has found this name in the table, so the lookup cannot add an empty entry.
  DragonModels = DragonDic[o.node()->name()];
  ChildOrder = orderContrl;
  o.SetParent(node());
  StepWithCount();
  o.node()->SetActive(false);
  GrowUp();
  Tip(js);
  PlayParticles({0, 1, 0});
  PlantName = o.node()->name();
}

void Container_Soil::PlayParticles(Vec3 offset) {
  if (!ps) return;
  ps->node()->SetPosition(node()->position() + offset);
  ps->Play();
}

void Container_Soil::Update() {
  ArmatureUtil::DragonPlayFinish(state, [this] { StageEnd(); });
  if (a == 1 && !DragonModels.empty() && !state) {
    GrowUp();
    Tip(js);
    a = 0;
  }
}

void Container_Soil::StageEnd() {
  if (!_UAC) return;
  _UAC->animation.Play("hd");
  ++Index;
  // With three stages Index goes to 1 and then 2 and returns here; at 3 the crop is ripe.
  if (Index < static_cast<int>(DragonModels.size())) return;
  SoundPool::GetInstance()->PlaySound(2);
  Tip(nullptr);
  _UAC->animation.Play("dj");
  if (auto it = flowerDic.find(PlantName); it != flowerDic.end() && it->second)
    if (auto* harvest = it->second->GetComponent<Flower>()) harvest->SetModel(_UAC->node());
  if (ChildOrder) {
    if (!IsBagCrop(ChildOrder->node()->name())) ChildOrder->destroy();
    if (ps) ps->node()->SetPosition(node()->position() + Vec3{0, 2, 0});
  }
  Count = 0;
  StepWithCount();
  if (ps) ps->Play();
  // An empty list makes GrowUp do nothing until the next sowing. Have stays true, so the ripe crop
  // still holds the bed.
  DragonModels.clear();
  state = nullptr;
  ChildOrder = nullptr;
  Index = 0;
}

}  // namespace tt
