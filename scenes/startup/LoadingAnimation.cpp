#include "scenes/startup/LoadingAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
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

void LoadingAnimation::OnEnable() {
  index = Random::Range(0, kPictures);
  for (int i = 0; i < kPictures && i < node()->childCount(); ++i)
    node()->GetChild(i)->SetActive(i == index);
  timer = kShownSeconds;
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
