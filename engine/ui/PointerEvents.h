#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"

namespace tt {

class Node;

/// One pointer's state as handed to the UI callbacks. Positions are screen pixels,
/// (0, 0) at the bottom left; `delta` is the movement since the previous frame.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<Node> pointerEnter;  ///< the element under the pointer
  Ref<Node> pointerPress;  ///< the node that took the press
  Ref<Node> pointerDrag;   ///< the node that takes the drag
};

// Implemented by components that want a callback; the event system finds the nearest
// node, from the element under the pointer upwards, with an enabled component that has
// it.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace tt
