#pragma once
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Node;

/// A horizontal value control: the fill rectangle stretches from the left to the
/// value's share of the slider; pressing or dragging sets the value under the pointer.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Slider>& t);
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Node> fillRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps (and rounds for whole numbers); raises onValueChanged when it changes.
  void SetValue(float v);
  /// The value's share of the range, in [0, 1].
  float normalizedValue() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void Awake() override;

 private:
  void SetFromPointer(Vec2 screen);
  void UpdateFill();
  float value_ = 0;
};

}  // namespace tt
