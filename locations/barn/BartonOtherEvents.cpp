/*
 * Runs the barn's toys as handlers bound by name, each working on its own nodes and counters. Two
 * of them share state: Running_water flips the parity of IsRunning, and BucketDrag fills the
 * bucket only while it is odd. The cage takes two steps, as UnLock starts the lock's animation and
 * Update waits for its end to call OpenCage. Without an animation UnLock calls OpenCage itself.
 */
#include "locations/barn/BartonOtherEvents.h"

#include "characters/ArmatureUtil.h"
#include "core/OrderContrl.h"
#include "core/SharedSparkle.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/MyAnalytics.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr int kUnlockSound = 12;

// The callers raise their count first, so click 1 shows picture 1 and click 2 picture 0. Pictures
// past the second are never shown, and with fewer than two the renderer keeps what it has.
void ShowPicture(SpriteRenderer* r, const std::vector<std::shared_ptr<Sprite>>& pictures,
                 int count) {
  if (r && pictures.size() >= 2) r->sprite = pictures[count % 2];
}
}  // namespace

void BartonOtherEvents::Bind(TypeBuilder<BartonOtherEvents>& t) {
  t.Field("Computer", &BartonOtherEvents::Computer)
      .Field("ComputerSprs", &BartonOtherEvents::ComputerSprs)
      .Field("Mural", &BartonOtherEvents::Mural)
      .Field("Mural_sprites", &BartonOtherEvents::Mural_sprites)
      .Field("Key", &BartonOtherEvents::Key)
      .Field("LockPoint", &BartonOtherEvents::LockPoint)
      .Field("UAC_kl_lock", &BartonOtherEvents::UAC_kl_lock)
      .Field("Dinosaurs", &BartonOtherEvents::Dinosaurs)
      .Field("dilao", &BartonOtherEvents::dilao)
      .Field("Water", &BartonOtherEvents::Water)
      .Field("WaterPoint", &BartonOtherEvents::WaterPoint)
      .Field("WaterInBucket", &BartonOtherEvents::WaterInBucket)
      .Method("ComputeClick", &BartonOtherEvents::ComputeClick)
      .Method("MuralClick", &BartonOtherEvents::MuralClick)
      .Method("UnLock", &BartonOtherEvents::UnLock)
      .Method("dijiao", &BartonOtherEvents::dijiao)
      .Method("Running_water", &BartonOtherEvents::Running_water)
      .Method("BucketDrag", &BartonOtherEvents::BucketDrag);
}
TT_REGISTER_COMPONENT(BartonOtherEvents);

void BartonOtherEvents::ComputeClick() {
  ShowPicture(Computer.get(), ComputerSprs, ++Computer_Click_Count);
}

void BartonOtherEvents::MuralClick() {
  ShowPicture(Mural.get(), Mural_sprites, ++Mural_Click_Count);
}

void BartonOtherEvents::UnLock() {
  if (Unlock || !Key || !LockPoint) return;
  // Only x and y count, so a key at another depth still fits; at exactly 0.8 the lock stays shut.
  if (Vec2::Distance(Key->position().xy(), LockPoint->position().xy()) >= kKeyReach) return;
  SoundPool::GetInstance()->PlaySound(kUnlockSound);
  state_unlock = UAC_kl_lock ? UAC_kl_lock->animation.Play("开锁", 1) : nullptr;
  // Not cleared again here: a second call stops at the first check, so the sound, the event and
  // the release happen once.
  Unlock = true;
  PlaySharedSparkle(*world(), Key->position());
  MyAnalytics::LogEvent("羊圈救恐龙");
  if (auto* key = Key->GetComponent<OrderContrl>())
    key->destroy();
  else
    Destroy(Key.get());
  // A lock that cannot play its opening must not keep the dinosaurs in for good.
  if (!state_unlock) {
    Log::Error(node()->Path(), ": the lock has no opening animation \"开锁\"");
    OpenCage();
  }
}

void BartonOtherEvents::Update() {
  ArmatureUtil::DragonPlayFinish(state_unlock, [this] { OpenCage(); });
}

void BartonOtherEvents::OpenCage() {
  if (UAC_kl_lock) UAC_kl_lock->node()->SetActive(false);
  for (const auto& d : Dinosaurs)
    if (d) d->SetActive(true);
  if (dilao) dilao->SetActive(true);
}

void BartonOtherEvents::dijiao(Node* tf) {
  if (!tf) return;
  if (tf->childCount() < 5) {
    Log::Error(tf->Path(), ": a cellar hatch needs five children");
    return;
  }
  Node* fourth = tf->GetChild(3);
  Node* fifth = tf->GetChild(4);
  auto* passage = fourth->GetComponent<BoxCollider2D>();
  // The fifth child's z tells the hatch's state: 5 goes to 0 and turns the passage collider on, 0
  // goes to 5 and turns it off. Any other depth is left as it is.
  float dz;
  if (fifth->localPosition().z == 5)
    dz = -5;
  else if (fifth->localPosition().z == 0)
    dz = 5;
  else
    return;
  if (passage) passage->SetEnabled(dz < 0);
  for (Node* n : {fourth, fifth}) n->SetLocalPosition(n->localPosition() + Vec3{0, 0, dz});
}

void BartonOtherEvents::Running_water() {
  if (!Water) return;
  IsRunning += 1;
  // The count changes at once but the scaling takes 0.6 s, so a bucket can start to fill before
  // the water has its full height.
  Tweens::ScaleY(Water.get(), IsRunning % 2 == 1 ? 1.2f : 0, 0.6f);
}

void BartonOtherEvents::BucketDrag() {
  if (IsRunning % 2 != 1 || !WaterInBucket || !WaterPoint) return;
  if (Vec2::Distance(WaterInBucket->node()->position().xy(), WaterPoint->position().xy()) <
      kBucketReach)
    Tweens::Fade(WaterInBucket.get(), 1, 0.6f);
}

}  // namespace tt
