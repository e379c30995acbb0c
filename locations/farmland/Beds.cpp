/*
 * Finds the scene's soil beds and hooks callbacks to the scene switcher's LoadedScene event.
 */
#include "locations/farmland/Beds.h"

#include "engine/scene/World.h"
#include "locations/farmland/Container_Soil.h"
#include "scenes/switching/SceneContrl.h"

namespace tt {

std::vector<Ref<Container_Soil>> CollectBeds(const Component& seeker) {
  std::vector<Ref<Container_Soil>> beds;
  for (Container_Soil* bed : seeker.world()->FindObjectsOfType<Container_Soil>(true))
    beds.emplace_back(bed);
  return beds;
}

void OnLoadedScene(Component& owner, std::function<void()> fn) {
  // The switcher is found by its node's name, so renaming that node would keep fn from ever
  // running.
  Node* n = owner.world()->Find("SceneContrl");
  if (auto* contrl = n ? n->GetComponent<SceneContrl>() : nullptr)
    contrl->LoadedScene.AddListener(&owner, std::move(fn));
}

}  // namespace tt
