/*
 * Turns the fields authored on a node into one running tween and forwards play, pause, restart and
 * kill to it. Start builds the tween through Build, applies the shared settings, then carries out
 * the request remembered from before, if there was one. From then on the calls go straight to the
 * tween handle, which ignores them once its tween has died.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void TweenAnimation::Start() {
  // The settings go on in the same call that builds the tween, because the timing ones count only
  // if set before its first update. When Build gives an empty handle, the whole chain does
  // nothing. The completion callback captures this; OnDestroy kills the tween so that it can't
  // fire on a destroyed component.
  tween_ = Build()
               .SetEase(ease)
               .SetLoops(loops, loopType)
               .SetDelay(delay)
               .SetRelative(isRelative)
               .SetAutoKill(autoKill)
               .OnComplete([this] { onComplete.Invoke(); });
  built_ = true;
  switch (askedBeforeStart_) {
    // autoPlay decides only when nothing was asked. With autoPlay off, Pause then Play before
    // Start leaves Asked::Play, and the animation runs.
    case Asked::Nothing:
      if (!autoPlay) tween_.Pause();
      break;
    // A new tween is already playing, so there is nothing to do.
    case Asked::Play:
      break;
    case Asked::Pause:
      tween_.Pause();
      break;
    case Asked::Kill:
      // Killed without completing, so onComplete is not invoked.
      tween_.Kill();
      break;
  }
}

bool TweenAnimation::AskBeforeStart(Asked asked) {
  if (built_) return false;
  askedBeforeStart_ = asked;
  return true;
}

void TweenAnimation::Play() {
  if (!AskBeforeStart(Asked::Play)) tween_.Play();
}

void TweenAnimation::Pause() {
  if (!AskBeforeStart(Asked::Pause)) tween_.Pause();
}

// Nothing has moved before the first frame, so a restart asked then is a play.
void TweenAnimation::Restart() {
  if (!AskBeforeStart(Asked::Play)) tween_.Restart();
}

void TweenAnimation::Kill() {
  if (!AskBeforeStart(Asked::Kill)) tween_.Kill();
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
      // Fade and Color share the lookup; Fade then reads endFloat and Color reads endColor.
      // Without a holder the error is logged and the component keeps an empty handle, so later
      // calls are harmless no-ops.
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
  // Reached only when animationType holds a value outside the enum.
  return {};
}

// A new animation type needs its name here as well as a case in Build.
void BindEnum(EnumBuilder<TweenAnimationType>& e) {
  using T = TweenAnimationType;
  e.Value("Move", T::Move)
      .Value("LocalMove", T::LocalMove)
      .Value("MoveX", T::MoveX)
      .Value("MoveY", T::MoveY)
      .Value("LocalMoveX", T::LocalMoveX)
      .Value("LocalMoveY", T::LocalMoveY)
      .Value("Scale", T::Scale)
      .Value("Rotate", T::Rotate)
      .Value("LocalRotate", T::LocalRotate)
      .Value("Fade", T::Fade)
      .Value("Color", T::Color);
}

void TweenAnimation::Bind(TypeBuilder<TweenAnimation>& t) {
  using A = TweenAnimation;
  // The tween handle and the remembered request stay unbound, being runtime state that Start sets
  // up from these fields.
  t.Field("animationType", &A::animationType)
      .Field("endValue", &A::endValue)
      .Field("endFloat", &A::endFloat)
      .Field("endColor", &A::endColor)
      .Field("duration", &A::duration)
      .Field("delay", &A::delay)
      .Field("ease", &A::ease)
      .Field("loops", &A::loops)
      .Field("loopType", &A::loopType)
      .Field("rotateMode", &A::rotateMode)
      .Field("isRelative", &A::isRelative)
      .Field("autoPlay", &A::autoPlay)
      .Field("autoKill", &A::autoKill)
      .Field("id", &A::id)
      .Field("onComplete", &A::onComplete)
      .Method("Play", &A::Play)
      .Method("Pause", &A::Pause)
      .Method("Restart", &A::Restart)
      .Method("Kill", &A::Kill);
}

TT_REGISTER_COMPONENT(TweenAnimation);

}  // namespace tt
