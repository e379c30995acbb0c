#include "scenes/startup/PreloadScene.h"

#include "engine/content/SceneManager.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/RenderService.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"

namespace tt {

void PreloadScene::Bind(TypeBuilder<PreloadScene>& t) { t.Field("scene", &PreloadScene::scene); }
TT_REGISTER_COMPONENT(PreloadScene);

void PreloadScene::Start() { load_ = world()->Get<SceneManager>().Preload(scene); }

void PreloadScene::Update() {
  if (warmedUp_ || !load_) return;
  std::vector<Node*> roots = load_->rootsToShow();
  if (roots.empty()) return;
  // Every picture it may show, as it chooses one only once shown.
  RenderService* render = world()->TryGet<RenderService>();
  for (Node* root : roots) {
    world()->Get<UiService>().LayOutAhead(*root);
    if (render) render->WarmUp(*root, true, false);
  }
  warmedUp_ = true;
}

}  // namespace tt
