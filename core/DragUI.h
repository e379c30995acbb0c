#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tt {

template <class T>
class TypeBuilder;

/// Drags a screen-space element, keeping the grip point under the pointer.
class DragUI : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  static void Bind(TypeBuilder<DragUI>& t);
  Vec2 offsetPos;

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
};

}  // namespace tt
