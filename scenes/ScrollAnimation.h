#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class Node;

/// Slides the character tray on and off the bottom of the screen; while it is open the
/// view is lowered so the scenery stays visible above it. Every end of loading closes it.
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
};

}  // namespace tt
