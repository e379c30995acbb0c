/*
 * Keeps a number within a range and stretches a fill rectangle to show it. Presses and drags are
 * turned into a share of the slider's width by SetFromPointer and end in SetValue, which stores,
 * redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tt {

void Slider::Awake() {
  node()->AddRect();
  // std::clamp needs its bounds in order, so min and max are sorted here to allow a reversed
  // range. No event is raised for this first adjustment.
  value_ = std::clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
  UpdateFill();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A reversed range works too: from 10 down to 0, the value 4 gives (4 - 10) / (0 - 10) = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v) {
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // Dragging within the same whole number stops here, so listeners hear real changes only.
  if (v == value_) return;
  value_ = v;
  UpdateFill();
  onValueChanged.Invoke(value_);
}

void Slider::UpdateFill() {
  Node* fill = fillRect.get();
  if (!fill) return;
  RectData& r = fill->AddRect();
  // Only the x anchors are written; the vertical ones stay as authored.
  r.SetAnchorMin({0, r.anchorMin().y});
  r.SetAnchorMax({normalizedValue(), r.anchorMax().y});
}

void Slider::SetFromPointer(Vec2 screen) {
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!canvas) return;
  Vec3 local = node()->InverseTransformPoint(canvas->ScreenToWorld(screen));
  Rect r = RectTransform::LocalRect(*node());
  if (r.width <= 0) return;
  // r.x is the left edge in local space and may be negative: with r.x -50 and width 100, a local x
  // of 25 gives 0.75.
  float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data.position); }
void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data.position); }

// Content fields are set in this order: "value" comes after the range it is clamped to.
void Slider::Bind(TypeBuilder<Slider>& t) {
  t.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fillRect", &Slider::fillRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Property("value", &Slider::value, &Slider::SetValue)
      .Method("SetValue", &Slider::SetValue);
}

TT_REGISTER_COMPONENT(Slider);

}  // namespace tt
