/*
 * Relays pointer-down and click callbacks to two events, which Bind registers by name as fields.
 */
#include "services/ui/MyButton.h"

#include "engine/reflection/Reflection.h"

namespace tt::Util {

void MyButton::Bind(TypeBuilder<MyButton>& t) {
  t.Field("MouseDown", &MyButton::MouseDown).Field("MouseUp", &MyButton::MouseUp);
}

void MyButton::OnPointerDown(PointerEventData&) { MouseDown.Invoke(); }
// Driven by the click, so a press that ends without one raises MouseDown alone.
void MyButton::OnPointerClick(PointerEventData&) { MouseUp.Invoke(); }

}  // namespace tt::Util

namespace tt {
using Util::MyButton;
TT_REGISTER_COMPONENT(MyButton);
}  // namespace tt
