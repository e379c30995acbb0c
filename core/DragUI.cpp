/*
 * Remembers the grip offset on press and subtracts it on each drag: pressed at 110 on an element
 * at 100, then dragged to 150, it moves to 140.
 */
#include "core/DragUI.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void DragUI::Bind(TypeBuilder<DragUI>& t) { (void)t; }
TT_REGISTER_COMPONENT(DragUI);

void DragUI::OnPointerDown(PointerEventData& data) {
  offsetPos = data.position - node()->position().xy();
}

void DragUI::OnDrag(PointerEventData& data) {
  node()->SetPosition(Vec3{data.position - offsetPos});
}

}  // namespace tt
