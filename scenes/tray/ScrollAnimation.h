#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class Node;

/// Slides the character tray on and off the bottom of the screen; while it is open the
/// view is lowered so the scenery stays visible above it. Every end of loading closes it.
/// The latest of open and close wins, however quickly they follow one another: the steps
/// still to come of the one before are dropped.
class ScrollAnimation : public Component {
 public:
  static constexpr float kOpenY = 141, kClosedY = -500, kViewDrop = 0.7f;

  Ref<Node> rectTransform;
  Tween tweener1, tweener2;
  Ref<Node> GridGB;
  Ref<Node> OpenBtn;
  float CamStartY = 0;

  static void Bind(TypeBuilder<ScrollAnimation>& t);

  void OpenScroll();
  void Close();

 protected:
  void Start() override;

 private:
  Tween SlideTo(float y, float seconds);
  Tween viewTween_;  // the view's move of the latest open or close
  int slide_ = 0;    // counts opens and closes; a step of an older one does nothing
};

}  // namespace tt
