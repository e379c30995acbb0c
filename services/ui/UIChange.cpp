/*
 * Scales its node up on pointer enter and restores it on exit, both from the scale saved in Awake,
 * so repeated enters do not compound.
 */
#include "services/ui/UIChange.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void UIChange::Bind(TypeBuilder<UIChange>& t) {}
TT_REGISTER_COMPONENT(UIChange);

void UIChange::Awake() { StartScale = node()->localScale(); }
void UIChange::OnPointerEnter(PointerEventData&) { node()->SetLocalScale(StartScale * 1.2f); }
void UIChange::OnPointerExit(PointerEventData&) { node()->SetLocalScale(StartScale); }

}  // namespace tt
