#pragma once
#include <cstdint>

#include "engine/base/Vec2.h"

namespace tt {

class Node;

/// What changed in a node's rectangle since the layout last placed it; engine/ui lays
/// out only marked rect nodes, so a still interface costs nothing from frame to frame.
enum RectMark : uint8_t {
  kRectPlace = 1,    ///< the anchored position or the anchors ask for a new local position
  kRectResized = 2,  ///< the rectangle the children are laid out in may have changed
  kRectMoved = 4,    ///< the local position was moved (a tween): the anchored one follows
};

/// The rectangle part of a rect transform: anchors and pivot are fractions of the
/// parent's rectangle; the layout itself is computed by engine/ui. Every change goes
/// through a setter, which marks the owning node for layout; a copy takes the values,
/// never the owner.
class RectData {
 public:
  RectData() = default;
  RectData(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta)
      : anchorMin_(anchorMin),
        anchorMax_(anchorMax),
        pivot_(pivot),
        anchoredPosition_(anchoredPosition),
        sizeDelta_(sizeDelta) {}
  RectData(const RectData& o)
      : RectData(o.anchorMin_, o.anchorMax_, o.pivot_, o.anchoredPosition_, o.sizeDelta_) {}
  RectData& operator=(const RectData& o);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { Set(anchorMin_, v, kRectPlace | kRectResized); }
  void SetAnchorMax(Vec2 v) { Set(anchorMax_, v, kRectPlace | kRectResized); }
  void SetPivot(Vec2 v) { Set(pivot_, v, kRectPlace | kRectResized); }
  void SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v, kRectPlace); }
  void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v, kRectPlace | kRectResized); }

 private:
  friend class Node;
  void Set(Vec2& field, Vec2 v, uint8_t marks);

  Node* owner_ = nullptr;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace tt
