/*
 * Plays the title's opening animation and hands over to its idle one. Start keeps the state of the
 * opening in StartState, and Update waits for it to complete before it shows the start control.
 * The more-apps strip is started and polled first in both, so it works even when the title
 * armature is missing.
 */
#include "scenes/startup/StartGame.h"

#include "core/CommonUtil.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Slot.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "services/store/recommendApp.h"

namespace tt {

void StartGame::Bind(TypeBuilder<StartGame>& t) {
  t.Field("StartGame_UAC", &StartGame::StartGame_UAC)
      .Field("StartBtn", &StartGame::StartBtn)
      .Field("Apps", &StartGame::Apps)
      .Field("App_pad", &StartGame::App_pad)
      .Method("MoreAppsBtn", &StartGame::MoreAppsBtn);
}
TT_REGISTER_COMPONENT(StartGame);

void StartGame::Start() {
  StartMoreApps();
  if (!StartGame_UAC) {
    Log::Error("StartGame on ", node()->Path(),
               ": no title armature; the start control shows at once");
    if (StartBtn) StartBtn->SetActive(true);
    return;
  }
  StartState = StartGame_UAC->animation.FadeIn("kais", 0.2f, 1);
  if (Slot* lettering = StartGame_UAC->GetSlot("timu1"))
    lettering->SetDisplayIndex(CommonUtil::IsChinese() ? 1 : 0);
}

void StartGame::Update() {
  UpdateMoreApps();
  if (!StartState || !StartState->isCompleted()) return;
  if (StartBtn) StartBtn->SetActive(true);
  StartGame_UAC->animation.Play("hd", -1);
  // Dropping the state makes the early return above take every later frame, so the handover
  // happens once.
  StartState.reset();
}

}  // namespace tt
