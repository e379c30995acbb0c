/*
 * Plays one animation a single time on the armature, then polls its state each update to restore
 * the default and raise OverEvent.
 */
#include "characters/PlayOnce.h"

#include <algorithm>
#include <cctype>

#include "characters/ArmatureUtil.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void PlayOnce::Bind(TypeBuilder<PlayOnce>& t) {
  t.Field("DefaulStateName", &PlayOnce::DefaulStateName)
      .Field("PlayEvent", &PlayOnce::PlayEvent)
      .Field("OverEvent", &PlayOnce::OverEvent)
      .Method("Play", &PlayOnce::Play);
}
TT_REGISTER_COMPONENT_AS(PlayOnce, "PlayerDragonRese");

namespace {
bool IsBlank(const std::string& s) {
  // An empty string counts as blank too. The unsigned char matters because isspace is undefined
  // for negative values.
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void PlayOnce::Awake() { UAC = GetComponent<Armature>(); }

void PlayOnce::Play(const std::string& PlayStateName) {
  if (IsBlank(PlayStateName) || !UAC) return;
  Log::Debug(PlayStateName, node()->name());
  PlayState = UAC->animation.Play(PlayStateName, -1);
  if (!PlayState) return;
  PlayState->playTimes = 1;
  PlayEvent.Invoke();
}

void PlayOnce::Update() {
  ArmatureUtil::DragonPlayFinish(PlayState, [this] {
    // The default starts before OverEvent, so a listener that calls Play has its animation started
    // last, not replaced by the default.
    if (!IsBlank(DefaulStateName) && UAC) UAC->animation.Play(DefaulStateName, -1);
    OverEvent.Invoke();
  });
}

}  // namespace tt
