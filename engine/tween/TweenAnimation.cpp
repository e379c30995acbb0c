#include "engine/tween/TweenAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace tt {

void TweenAnimation::Start() {
  tween_ = Build()
               .SetEase(ease)
               .SetLoops(loops, loopType)
               .SetDelay(delay)
               .SetRelative(isRelative)
               .SetAutoKill(autoKill)
               .OnComplete([this] { onComplete.Invoke(); });
  if (!autoPlay) tween_.Pause();
}

Tween TweenAnimation::Build() {
  Node* n = node();
  switch (animationType) {
    case TweenAnimationType::Move:
      return Tweens::Move(n, endValue, duration);
    case TweenAnimationType::LocalMove:
      return Tweens::LocalMove(n, endValue, duration);
    case TweenAnimationType::MoveX:
      return Tweens::MoveX(n, endFloat, duration);
    case TweenAnimationType::MoveY:
      return Tweens::MoveY(n, endFloat, duration);
    case TweenAnimationType::LocalMoveX:
      return Tweens::LocalMoveX(n, endFloat, duration);
    case TweenAnimationType::LocalMoveY:
      return Tweens::LocalMoveY(n, endFloat, duration);
    case TweenAnimationType::Scale:
      return Tweens::Scale(n, endValue, duration);
    case TweenAnimationType::Rotate:
      return Tweens::Rotate(n, endValue, duration, rotateMode);
    case TweenAnimationType::LocalRotate:
      return Tweens::LocalRotate(n, endValue, duration, rotateMode);
    case TweenAnimationType::Fade:
    case TweenAnimationType::Color: {
      auto* holder = n->GetComponent<ColorHolder>();
      if (!holder) {
        Log::Error("TweenAnimation on \"", n->Path(), "\": no colour holder to fade");
        return {};
      }
      return animationType == TweenAnimationType::Fade
                 ? Tweens::Fade(holder, endFloat, duration)
                 : Tweens::ColorTo(holder, endColor, duration);
    }
  }
  return {};
}

}  // namespace tt
