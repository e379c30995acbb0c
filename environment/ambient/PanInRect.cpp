/*
 * Pans a camera by adding one finger's scaled movement to a remembered position, holding that
 * inside the rectangle and writing it to the node.
 */
#include "environment/ambient/PanInRect.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

void PanInRect::Bind(TypeBuilder<PanInRect>& t) {
  t.Field("MoveSpeed", &PanInRect::MoveSpeed)
      .Field("xMin", &PanInRect::xMin)
      .Field("xMax", &PanInRect::xMax)
      .Field("yMin", &PanInRect::yMin)
      .Field("yMax", &PanInRect::yMax);
}
TT_REGISTER_COMPONENT_AS(PanInRect, "Move_Scal");

void PanInRect::Start() {
  m_Camera = GetComponent<Camera>();
  // Update works on this copy and never rereads the node, so the next pan overwrites a move made
  // elsewhere.
  m_CameraPosition = node()->position();
}

void PanInRect::Update() {
  const Input& input = world()->Get<Input>();
  if (input.touchCount() != 1) return;
  const Touch t = input.GetTouch(0);
  if (t.phase == TouchPhase::Began) m_screenpoint1 = t.position;
  if (t.phase != TouchPhase::Moved) return;
  v = t.deltaPosition * world()->time().deltaTime;
  // A MoveSpeed of -1 moves the camera against the finger: x 10.5 with v.x -2 gives 12.5, held at
  // 10.9.
  m_CameraPosition.x = std::clamp(m_CameraPosition.x + v.x * MoveSpeed, xMin, xMax);
  m_CameraPosition.y = std::clamp(m_CameraPosition.y + v.y * MoveSpeed, yMin, yMax);
  m_CameraPosition.z = kDepth;
  node()->SetPosition(m_CameraPosition);
}

}  // namespace tt
