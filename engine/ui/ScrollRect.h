#pragma once
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Node;

/// Lets a finger drag a row sideways: the content follows the drag along x. Let go, it
/// glides on with the release speed (decaying by `decelerationRate` a second) and is
/// pulled back when it ends up past the viewport's edges (`elasticity` is roughly the
/// seconds it takes). The viewport is this node unless set.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<ScrollRect>& t);
  Ref<Node> content;
  Ref<Node> viewport;
  bool horizontal = true;
  bool inertia = true;
  float elasticity = 0.1f;
  float decelerationRate = 0.135f;
  Event<float> onValueChanged;  ///< content's anchored x after every move

  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  /// How far the content must move along x to sit within the viewport.
  float Overshoot() const;
  float ScreenToCanvas() const;
  void MoveContent(float dx);
  bool dragging_ = false;
  float velocity_ = 0;
};

}  // namespace tt
