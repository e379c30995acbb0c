/*
 * Covers an egg from laying to breaking. Layeggs defers to sd, which lays an egg above the nest
 * that is the hen's parent and marks that nest taken; BreakEggOnGround gives a plain egg its
 * broken picture. StepLayingAnimations continues the animations those two start. LaidEgg carries
 * the hen's armature to the egg, so that she can react when it breaks.
 */
#include "characters/ArmatureUtil.h"
#include "characters/Nest.h"
#include "characters/LaidEgg.h"
#include "core/OrderContrl.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "services/AudionManager.h"

namespace tt {

namespace {
constexpr int kLaySound = 8;
// Both start together when an egg breaks on the ground.
constexpr int kCrackSound = 6, kPlopSound = 7;
constexpr int kGoldenOneIn = 8;
constexpr float kEggRise = 0.7f;
constexpr float kEggSpread = 0.2f;
}  // namespace

void OrderContrl::Layeggs() {
  // Deferred, so sd judges the parent and its nest as they are when it fires, not at the time of
  // the call.
  Invoke("sd", 0.001f, [this] { sd(); });
}

void OrderContrl::sd() {
  Node* parent = node()->parent();
  Nest* house = parent ? parent->GetComponent<Nest>() : nullptr;
  Log::Debug(house ? "Henhouse" : "null", " ", parent ? parent->name() : "");
  // One egg per nest: a set haveEgg blocks laying until code elsewhere clears it.
  if (!MyUAC || !house || house->haveEgg) return;
  AudionManager::GetInstance()->PlaySound(kLaySound);
  house->haveEgg = true;
  const bool golden = Random::Range(0, kGoldenOneIn) == 0;
  const NodeTemplate& make = golden ? Template_jd2 : Template_jd1;
  Node* root = node()->root();
  Node* laid = make ? make(node()->position(), root->rotation(), root) : nullptr;
  if (!laid) {
    Log::Error(node()->name(), " has no egg template");
    return;
  }
  laid->SetName(golden ? "GoldEgg" : "Egg");
  if (auto* group = laid->GetComponent<SortingGroup>()) group->sortingOrder = -1;
  // One offset drives both place and tilt: d = 0.1 moves the egg 0.1 to the right and turns it by
  // -10 degrees, leaning the way it is shifted.
  float d = Random::Range(-kEggSpread, kEggSpread);
  laid->SetPosition(parent->position() + Vec3{d, kEggRise, 0});
  laid->SetEulerAngles({0, 0, -100 * d});
  // Kept so that StepLayingAnimations can start "dj_2" when this one finishes.
  state_dj1 = MyUAC->animation.Play("dj_1", -1);
  Log::Debug("dj_1");
  if (auto* e = laid->GetComponent<LaidEgg>()) {
    e->muji = MyUAC;
    e->henhouse = house;
  }
}

void OrderContrl::BreakEggOnGround() {
  Node* parent = node()->parent();
  // The name given at laying decides: an "Egg" can break, a "GoldEgg" cannot.
  if (node()->name() != "Egg" || !parent || parent->name().find("Ground") == std::string::npos)
    return;
  // sprites[0] is the broken picture; an egg already showing it is done, so repeated calls do not
  // replay the sounds.
  if (sprites.empty() || !Sr || Sr->sprite == sprites[0]) return;
  auto& pool = *AudionManager::GetInstance();
  pool.PlaySound(kCrackSound);
  pool.PlaySound(kPlopSound);
  if (auto* e = GetComponent<LaidEgg>(); e && e->muji) sui = e->muji->animation.Play("hd_ku", 1);
  Sr->sprite = sprites[0];
  if (node()->childCount() > 0)
    if (auto* r = node()->GetChild(0)->GetComponent<SpriteRenderer>()) r->sprite = sprites[0];
  // Both fields change together because TakeThing branches on each of them.
  _type = type = ObjType::other_2;
  FitBox();
}

// The two halves serve different objects: sd sets state_dj1 on the hen, BreakEggOnGround sets sui
// on the egg.
void OrderContrl::StepLayingAnimations() {
  ArmatureUtil::DragonPlayFinish(state_dj1, [this] {
    if (MyUAC) state_dj2 = MyUAC->animation.Play("dj_2", -1);
  });
  ArmatureUtil::DragonPlayFinish(sui, [this] {
    auto* e = GetComponent<LaidEgg>();
    if (e && e->muji) e->muji->animation.Play("hd", -1);
  });
}

}  // namespace tt
