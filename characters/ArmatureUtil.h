#pragma once
#include <functional>
#include <memory>

namespace tt {

class AnimationState;

using DragonCallBack = std::function<void()>;

class ArmatureUtil {
 public:
  ArmatureUtil() = delete;
  /// Called every frame by its users: once the state in `state` has stopped, empties the
  /// variable and runs `callback`, so the callback runs exactly once per started
  /// animation and may store a new state into the same variable to chain another.
  /// Every call also lowers the play count to 1, so a looping state ends after its pass.
  static void DragonPlayFinish(std::shared_ptr<AnimationState>& state,
                               const DragonCallBack& callback);
};

}  // namespace tt
