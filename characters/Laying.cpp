/*
 * Lets a hen lay in the nest she sits in and breaks an egg that lands on the ground, through three
 * functions registered with ThingHooks. Laying marks the nest as taken and leaves the hen's
 * armature and the nest on the egg's LaidEgg, and breaking reads that armature back to play the
 * cry on the hen. The laying state is kept on the hen and the cry state on the egg, where the
 * update hook watches both for their end.
 */
#include "characters/ArmatureUtil.h"
#include "characters/LaidEgg.h"
#include "characters/Nest.h"
#include "core/OrderContrl.h"
#include "core/ThingHooks.h"
#include "core/TownNames.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr int kLaySound = 8;
// Both start together when an egg breaks on the ground.
constexpr int kCrackSound = 6, kPlopSound = 7;
constexpr int kGoldenOneIn = 8;
constexpr float kEggRise = 0.7f;
constexpr float kEggSpread = 0.2f;

// A hen sitting in a nest lays there: an egg, golden one time in eight.
void sd(OrderContrl& hen) {
  Node* parent = hen.node()->parent();
  Nest* house = parent ? parent->GetComponent<Nest>() : nullptr;
  Log::Debug(house ? "Henhouse" : "null", " ", parent ? parent->name() : "");
  if (!hen.MyUAC || !house || house->haveEgg) return;
  SoundPool::GetInstance()->PlaySound(kLaySound);
  house->haveEgg = true;
  const bool golden = Random::Range(0, kGoldenOneIn) == 0;
  const NodeTemplate& make = golden ? hen.Template_jd2 : hen.Template_jd1;
  Node* root = hen.node()->root();
  // The template gets the hen's root, not the nest, and her position is only a start: it is
  // replaced below by one measured from the nest.
  Node* laid = make ? make(hen.node()->position(), root->rotation(), root) : nullptr;
  if (!laid) {
    Log::Error(hen.node()->name(), " has no egg template");
    return;
  }
  laid->SetName(golden ? "GoldEgg" : "Egg");
  if (auto* group = laid->GetComponent<SortingGroup>()) group->sortingOrder = -1;
  float d = Random::Range(-kEggSpread, kEggSpread);
  laid->SetPosition(parent->position() + Vec3{d, kEggRise, 0});
  // One draw sets both offset and tilt: d = 0.1 shifts the egg by 0.1 and turns it to -10 degrees.
  laid->SetEulerAngles({0, 0, -100 * d});
  hen.layingState() = hen.MyUAC->animation.Play("dj_1", -1);
  Log::Debug("dj_1");
  if (auto* e = laid->GetComponent<LaidEgg>()) {
    e->muji = hen.MyUAC;
    e->henhouse = house;
  }
}

void Layeggs(OrderContrl& hen) {
  hen.Invoke("sd", 0.001f, [&hen] { sd(hen); });
}

// An egg that falls onto the ground breaks there, and its hen cries.
void BreakEggOnGround(OrderContrl& egg) {
  Node* parent = egg.node()->parent();
  // The egg's name must match exactly, so a "GoldEgg" lands unbroken.
  if (egg.node()->name() != "Egg" || !parent ||
      parent->name().find(town::kGround) == std::string::npos)
    return;
  const auto& sprites = egg.sprites;
  SpriteRenderer* look = egg.mainRenderer();
  // An egg already showing sprites[0] has broken before, so a second landing changes nothing.
  if (sprites.empty() || !look || look->sprite == sprites[0]) return;
  auto& pool = *SoundPool::GetInstance();
  pool.PlaySound(kCrackSound);
  pool.PlaySound(kPlopSound);
  if (auto* e = egg.GetComponent<LaidEgg>(); e && e->muji)
    egg.cryState() = e->muji->animation.Play("hd_ku", 1);
  look->sprite = sprites[0];
  if (egg.node()->childCount() > 0)
    if (auto* r = egg.node()->GetChild(0)->GetComponent<SpriteRenderer>()) r->sprite = sprites[0];
  // As `other_2` the broken egg is destroyed by Container_Ash_bin instead of being sent back to
  // its start.
  egg._type = egg.type = ObjType::other_2;
  egg.FitBox();
}

// Laying runs into sitting; a broken egg's cry runs back into the hen's idle.
void StepLayingAnimations(OrderContrl& thing) {
  ArmatureUtil::DragonPlayFinish(thing.layingState(), [&thing] {
    if (thing.MyUAC) thing.MyUAC->animation.Play("dj_2", -1);
  });
  ArmatureUtil::DragonPlayFinish(thing.cryState(), [&thing] {
    auto* e = thing.GetComponent<LaidEgg>();
    if (e && e->muji) e->muji->animation.Play("hd", -1);
  });
}

const bool kHensLay =
    ThingHooks::Add({.lay = Layeggs, .landed = BreakEggOnGround, .update = StepLayingAnimations});
}  // namespace

}  // namespace tt
