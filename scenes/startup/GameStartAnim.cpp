/*
 * Plays the splash as a chain of armatures: UAC_paopaoqiu, then UAC_paopaotu, then UAC_kivomund.
 * Each one's onComplete hides it and starts the next through Next, and the last raises
 * animFinished and switches the node off. UAC_qiu is optional and stands outside the chain, hiding
 * itself when its own animation completes.
 */
#include "scenes/startup/GameStartAnim.h"

#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void GameStartAnim::Bind(TypeBuilder<GameStartAnim>& t) {
  t.Field("UAC_paopaoqiu", &GameStartAnim::UAC_paopaoqiu)
      .Field("UAC_qiu", &GameStartAnim::UAC_qiu)
      .Field("UAC_paopaotu", &GameStartAnim::UAC_paopaotu)
      .Field("UAC_kivomund", &GameStartAnim::UAC_kivomund)
      .Field("animFinished", &GameStartAnim::animFinished);
}
TT_REGISTER_COMPONENT(GameStartAnim);

namespace {
void Show(Armature* a, bool on) {
  if (a) a->node()->SetActive(on);
}
}  // namespace

void GameStartAnim::Next(Armature* done, Armature* next, const char* animation) {
  Show(done, false);
  if (!next) return;
  Show(next, true);
  next->animation.Play(animation, 1);
}

void GameStartAnim::Start() {
  // A missing link would break the chain, so animFinished is raised at once and whoever waits for
  // it can go on.
  if (!UAC_paopaoqiu || !UAC_paopaotu || !UAC_kivomund) {
    Log::Error("GameStartAnim on ", node()->Path(), ": a splash armature is missing; skipped");
    animFinished.Invoke();
    node()->SetActive(false);
    return;
  }
  Show(UAC_qiu.get(), false);
  Show(UAC_paopaotu.get(), false);
  Show(UAC_kivomund.get(), false);
  UAC_paopaoqiu->onComplete.AddListener(
      this, [this](AnimationState&) { Next(UAC_paopaoqiu.get(), UAC_paopaotu.get(), "hd"); });
  UAC_paopaotu->onComplete.AddListener(
      this, [this](AnimationState&) { Next(UAC_paopaotu.get(), UAC_kivomund.get(), "hd"); });
  UAC_kivomund->onComplete.AddListener(this, [this](AnimationState&) {
    Show(UAC_kivomund.get(), false);
    // Raised before the node is switched off, so listeners run while it is still active.
    animFinished.Invoke();
    node()->SetActive(false);
  });
  if (UAC_qiu)
    UAC_qiu->onComplete.AddListener(this, [this](AnimationState&) { Show(UAC_qiu.get(), false); });
  // Started last, once the listeners are in place, so no completion is missed.
  Show(UAC_paopaoqiu.get(), true);
  UAC_paopaoqiu->animation.Play("hd_1", 1);
}

}  // namespace tt
