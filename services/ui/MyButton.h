#pragma once
#include "engine/base/Event.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tt::Util {

/// Forwards the pointer landing on it and the pointer released over it (a click) to two
/// events.
class MyButton : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
  Event<> MouseDown, MouseUp;

  static void Bind(TypeBuilder<MyButton>& t);
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace tt::Util
