/*
 * Registers the clips with the audio manager in list order as soon as the component awakes, so
 * reordering the content list renumbers the sounds.
 */
#include "scenes/SceneContrl.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Reflection.h"
#include "services/AudionManager.h"

namespace tt {

void SceneContrl::Bind(TypeBuilder<SceneContrl>& t) { 
  t.Field("clips", &SceneContrl::clips).Field("LoadedScene", &SceneContrl::LoadedScene);
}
TT_REGISTER_COMPONENT(SceneContrl);

void SceneContrl::Awake() {
  AudionManager* pool = AudionManager::GetInstance();
  for (const auto& clip : clips) pool->AddSound(clip);
}

}  // namespace tt
