#include "scenes/startup/LoadingScene.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/SceneManager.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/RenderService.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scenes/switching/SceneToLoad.h"

namespace tt {

void LoadingScene::Bind(TypeBuilder<LoadingScene>& t) {
  t.Field("processBar", &LoadingScene::processBar)
      .Field("image", &LoadingScene::image)
      .Field("Slider", &LoadingScene::Slider);
}
TT_REGISTER_COMPONENT(LoadingScene);

void LoadingScene::Start() {
  StartCoroutine(Load());
  ChoosePicture();
}

void LoadingScene::ChoosePicture() {
  if (chosen_) return;
  chosen_ = true;
  if (int n = node()->childCount(); n > 0) node()->GetChild(Random::Range(0, n))->SetActive(true);
}

Routine LoadingScene::Load() {
  if (scenename::SceneName.empty()) {
    // Opened on its own (not from the title's start control): nothing was asked for.
    Log::Warning("LoadingScene: no scene was named to load");
    co_return;
  }
  async = world()->Get<SceneManager>().LoadSceneAsync(scenename::SceneName);
  if (!async) {
    Log::Error("LoadingScene: there is no scene \"", scenename::SceneName, "\" to load");
    co_return;
  }
  async->allowSceneActivation = false;
  // The wait reads the member, not a copy of the handle: a shared handle captured in a
  // co_await lambda was released twice by this compiler's coroutine frames.
  co_await WaitUntil([this] { return !async || async->isDone(); });
  if (async) Log::Debug(async->progress());
}

void LoadingScene::WarmUpLoadedScene() {
  if (warmedUp_) return;
  std::vector<Node*> roots = async->rootsToShow();
  RenderService* render = world()->TryGet<RenderService>();
  if (roots.empty() || !render) return;
  // Made while the progress climbs, so the new scene's first frame makes none.
  for (Node* root : roots) render->WarmUp(*root, false, false);
  warmedUp_ = true;
}

void LoadingScene::Update() {
  if (!async) return;
  int target = async->progress() >= 0.9f ? 100 : static_cast<int>(async->progress() * 100);
  if (nowProcess < target) ++nowProcess;
  float shown = nowProcess / 100.0f;
  if (image) {
    if (Slider)
      image->fillAmount = shown;
    else
      image->color = Color{1, 1, 1, shown};
  }
  if (processBar) processBar->SetValue(shown);
  WarmUpLoadedScene();
  if (nowProcess >= 100) async->allowSceneActivation = true;
}

}  // namespace tt
