/*
 * Plays a named armature animation once, raising PlayEvent at its start and OverEvent at its end.
 * Play keeps the started state, and Update watches it through DragonPlayFinish, then returns to
 * the default animation if one is named.
 */
#include "characters/PlayerDragonRese.h"

#include <algorithm>
#include <cctype>

#include "characters/ArmatureUtil.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void PlayerDragonRese::Bind(TypeBuilder<PlayerDragonRese>& t) {
  t.Field("DefaulStateName", &PlayerDragonRese::DefaulStateName)
      .Field("PlayEvent", &PlayerDragonRese::PlayEvent).Field("OverEvent", &PlayerDragonRese::OverEvent)
      .Method("Play", &PlayerDragonRese::Play);
}
TT_REGISTER_COMPONENT(PlayerDragonRese);

namespace {
// Also true for an empty string. Taking unsigned char keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void PlayerDragonRese::Awake() { UAC = GetComponent<Armature>(); }

void PlayerDragonRese::Play(const std::string& PlayStateName) {
  if (IsBlank(PlayStateName) || !UAC) return;
  Log::Debug(PlayStateName, node()->name());
  PlayState = UAC->animation.Play(PlayStateName, -1);
  if (!PlayState) return;
  // Limited to one run so that the state comes to an end, which OverEvent depends on.
  PlayState->playTimes = 1;
  PlayEvent.Invoke();
}

void PlayerDragonRese::Update() {
  ArmatureUtil::DragonPlayFinish(PlayState, [this] {
    if (!IsBlank(DefaulStateName) && UAC) UAC->animation.Play(DefaulStateName, -1);
    OverEvent.Invoke();
  });
}

}  // namespace tt
