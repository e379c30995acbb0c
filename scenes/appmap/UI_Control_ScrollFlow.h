#pragma once
#include <functional>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/reflection/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tt {

class Node;
class UI_Control_ScrollFlow_Item;
template <class T>
class TypeBuilder;

/// A cover-flow carousel: items slide along `PositionCurve`, grow towards the centre
/// (`ScaleCurve`), fade at the sides (`ApaCurve`), wrap around endlessly outside
/// [VMin, VMax], snap to the `AddValue` grid after a drag and come to the centre when
/// tapped.
class UI_Control_ScrollFlow : public Component,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler,
                              public IPointerClickHandler {
 public:
  Ref<Node> Rect;
  std::vector<Ref<UI_Control_ScrollFlow_Item>> Items;
  float Width = 500;
  float MaxScale = 1;
  float StartValue = 0.1f;
  float AddValue = 0.2f;
  float VMin = 0.1f;
  float VMax = 0.9f;
  Curve PositionCurve;
  Curve ScaleCurve;
  Curve ApaCurve;
  bool _anim = false;
  float _anim_speed = 1;
  /// Run with the centre item whenever a snap ends.
  std::function<void(UI_Control_ScrollFlow_Item*)> MoveEnd;
  Ref<UI_Control_ScrollFlow_Item> Current;

  Vec2 start_point;
  Vec2 add_vect;
  float v = 0;
  float AddV = 0;
  float Vk = 0;
  float CurrentV = 0;
  float Vtotal = 0;

  static void Bind(TypeBuilder<UI_Control_ScrollFlow>& t);

  void Refresh();
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  /// Wraps the items that left the window in the direction of the move `value`.
  void Check(float value);
  /// Starts a snap that moves every item by `k` in total.
  void AnimToEnd(float k);
  void ToLaster(UI_Control_ScrollFlow_Item* item);
  float GetPosition(float value) const { return PositionCurve.Evaluate(value); }
  float GetScale(float value) const { return ScaleCurve.Evaluate(value); }
  float GetApa(float value) const { return ApaCurve.Evaluate(value); }

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<UI_Control_ScrollFlow_Item*> Live() const;
  void DragAll(float value);
  void UpdateCurrent();
};

}  // namespace tt
