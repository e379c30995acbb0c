/*
 * Stores the finger a component has claimed, and frees all claims in the world when a claimed
 * component finds no touches.
 */
#include "core/TouchFrame.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace tt {

bool TouchFrame::SetTouchID(int ID) {
  TouchID = ID;
  return true;
}

void TouchFrame::Init() {
  for (auto* t : world()->FindObjectsOfType<TouchFrame>()) t->TouchID = kFreeFinger;
}

void TouchFrame::Update() {
  if (TouchID >= 0 && world()->Get<Input>().touchCount() == 0) Init();
}

}  // namespace tt
