/*
 * Stores rectangle fields and marks the owning node for layout only on an exact change, so
 * assigning equal data queues no layout work.
 */
#include "engine/scene/RectData.h"

#include "engine/scene/Node.h"

namespace tt {

RectData& RectData::operator=(const RectData& o) {
  SetAnchorMin(o.anchorMin_);
  SetAnchorMax(o.anchorMax_);
  SetPivot(o.pivot_);
  SetAnchoredPosition(o.anchoredPosition_);
  SetSizeDelta(o.sizeDelta_);
  return *this;
}

void RectData::Set(Vec2& field, Vec2 v, uint8_t marks) {
  if (field.ExactlyEquals(v)) return;
  field = v;
  if (owner_) owner_->MarkRect(marks);
}

}  // namespace tt
