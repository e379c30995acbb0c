#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace tt {

/// What an authored tween animation does to its node.
enum class TweenAnimationType {
  Move,         ///< world position to `endValue`
  LocalMove,    ///< local position to `endValue`
  MoveX,        ///< world x to `endFloat`
  MoveY,        ///< world y to `endFloat`
  LocalMoveX,   ///< local x to `endFloat`
  LocalMoveY,   ///< local y to `endFloat`
  Scale,        ///< local scale to `endValue`
  Rotate,       ///< world Euler angles to `endValue`
  LocalRotate,  ///< local Euler angles to `endValue`
  Fade,         ///< alpha of the node's colour holder to `endFloat`
  Color         ///< colour of the node's colour holder to `endColor`
};
void BindEnum(EnumBuilder<TweenAnimationType>& e);

/// A tween set up in content on a node. It builds its tween in Start (so fields set
/// after the component was added still count, and a node that starts inactive builds
/// it when first active). Play, Pause, Restart and Kill asked before then are kept, the
/// last one wins, and act on the tween as it is built: an animation shown and started in
/// the same frame plays from its first frame. Restart replays a finished animation only
/// when `autoKill` is off.
class TweenAnimation : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<TweenAnimation>& t);
  TweenAnimationType animationType = TweenAnimationType::Move;
  Vec3 endValue;
  float endFloat = 0;
  tt::Color endColor = tt::Color::white();
  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  bool isRelative = false;
  bool autoPlay = true;
  bool autoKill = true;
  std::string id;
  /// After the last cycle.
  Event<> onComplete;

  void Play();
  void Pause();
  /// From the beginning, delay included.
  void Restart();
  void Kill();
  const Tween& tween() const { return tween_; }

 protected:
  void Start() override;
  void OnDestroy() override { tween_.Kill(); }

 private:
  enum class Asked { Nothing, Play, Pause, Kill };
  /// Before Start: remembers the call for Start; after it: false.
  bool AskBeforeStart(Asked asked);
  Tween Build();
  Tween tween_;
  bool built_ = false;
  Asked askedBeforeStart_ = Asked::Nothing;
};

}  // namespace tt
