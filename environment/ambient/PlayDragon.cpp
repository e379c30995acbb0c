/*
 * Passes an animation name on to an armature, together with playtimes.
 */
#include "environment/ambient/PlayDragon.h"

#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void PlayDragon::Bind(TypeBuilder<PlayDragon>& t) {
  t.Field("UAC", &PlayDragon::UAC).Field("playtimes", &PlayDragon::playtimes).Method("Play", &PlayDragon::Play);
}
TT_REGISTER_COMPONENT(PlayDragon);

void PlayDragon::Play(std::string StateName) {
  // An armature on an inactive node is refused like a missing one; the log then names that node
  // instead of this one.
  if (!UAC || !UAC->node()->activeInHierarchy()) {
    Log::Error("UAC", UAC ? UAC->node()->name() : node()->Path(), "为空！");
    return;
  }
  UAC->animation.Play(StateName, playtimes);
}

}  // namespace tt
