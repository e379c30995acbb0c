#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

/// A tap pop: the tapped thing swells by a fifth and bounces back to its own size.
class ClickEffect : public Component {
 public:
  static void Bind(TypeBuilder<ClickEffect>& t);
  Tween tweener, tweener2;

  /// Ignored while a pop runs, so quick taps never leave the thing bigger.
  void Scale(Node* tf);
};

}  // namespace tt
