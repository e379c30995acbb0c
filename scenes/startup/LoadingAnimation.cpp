/*
 * Runs the shows of the loading panel. Enabling the panel shows the picture drawn in advance,
 * draws the one for the show after it and starts the countdown that Update runs down. When the
 * time is up the panel is hidden and LoadedScene is raised, provided Awake found a SceneContrl.
 * Pictures are warmed one show ahead, so two can be held while the panel is up.
 */
#include "scenes/startup/LoadingAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/RenderService.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "scenes/switching/SceneContrl.h"

namespace tt {

void LoadingAnimation::Bind(TypeBuilder<LoadingAnimation>& t) {}
TT_REGISTER_COMPONENT(LoadingAnimation);

void LoadingAnimation::Awake() {
  sceneContrl = SceneContrl::Find();
  if (!sceneContrl) {
    Log::Error("LoadingAnimation: no node named \"SceneContrl\" to report the end of loading to");
    return;
  }
  sceneContrl->LoadedScene.AddListener(this, [] { Log::Debug("LoadedScene"); });
}

void LoadingAnimation::ChooseNext() {
  next = Random::Range(0, kPictures);
  KeepWarm(next, true);
}

void LoadingAnimation::KeepWarm(int child, bool keep) const {
  RenderService* render = world()->TryGet<RenderService>();
  if (!render || child < 0 || child >= node()->childCount()) return;
  if (keep)
    render->WarmUp(*node()->GetChild(child), true, true);
  else
    render->LetGo(*node()->GetChild(child), true);
}

void LoadingAnimation::OnEnable() {
  if (next < 0) ChooseNext();
  index = next;
  for (int i = 0; i < kPictures && i < node()->childCount(); ++i)
    node()->GetChild(i)->SetActive(i == index);
  timer = kShownSeconds;
  // The show after this one: its picture is made while this one shows.
  ChooseNext();
}

// The same child can be drawn twice running, say index 2 and next 2; it is then kept, because the
// coming show needs it.
void LoadingAnimation::OnDisable() {
  if (index != next) KeepWarm(index, false);
}

void LoadingAnimation::Update() {
  timer -= world()->time().deltaTime;
  if (timer > 0) return;
  // Hidden before the listeners run, so one that shows the panel again restarts it.
  node()->SetActive(false);
  Log::Debug("场景加载结束！！！");
  if (sceneContrl) sceneContrl->LoadedScene.Invoke();
}

}  // namespace tt
