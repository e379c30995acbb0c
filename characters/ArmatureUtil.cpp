/*
 * Polls a playing animation and reports its end once; the variable is emptied before the callback,
 * which may therefore refill it.
 */
#include "characters/ArmatureUtil.h"

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"

namespace tt {

void ArmatureUtil::DragonPlayFinish(std::shared_ptr<AnimationState>& state,
                                    const DragonCallBack& callback) {
  if (!state) return;
  state->playTimes = 1;
  if (state->isPlaying()) return;
  state.reset();
  if (callback) callback();
  Log::Debug("回调执行成功！！！");
}

}  // namespace tt
