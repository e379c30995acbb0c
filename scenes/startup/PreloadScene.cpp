/*
 * Preloads a scene at start, then polls each frame until the load has roots to show. Those roots
 * are laid out and their pictures warmed once, after which Update does nothing more.
 */
#include "scenes/startup/PreloadScene.h"

#include "engine/content/SceneManager.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/RenderService.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"
#include "scenes/startup/LoadingScene.h"

namespace tt {

void PreloadScene::Bind(TypeBuilder<PreloadScene>& t) { t.Field("scene", &PreloadScene::scene); }
TT_REGISTER_COMPONENT(PreloadScene);

void PreloadScene::Start() { load_ = world()->Get<SceneManager>().Preload(scene); }

void PreloadScene::Update() {
  if (warmedUp_ || !load_) return;
  std::vector<Node*> roots = load_->rootsToShow();
  // No roots yet means the load is not far enough along; `warmedUp_` stays false so the next frame
  // asks again.
  if (roots.empty()) return;
  RenderService* render = world()->TryGet<RenderService>();
  for (Node* root : roots) {
    // A loading scene chooses its picture now, so that only that one is made.
    for (LoadingScene* loading : root->GetComponentsInChildren<LoadingScene>(true))
      loading->ChoosePicture();
    world()->Get<UiService>().LayOutAhead(*root);
    if (render) render->WarmUp(*root, false, false);
  }
  warmedUp_ = true;
}

}  // namespace tt
