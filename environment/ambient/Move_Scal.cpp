/*
 * Pans a node from the movement of a single touch. The position is kept in m_CameraPosition, read
 * from the node once at start, so a move made by other code is overwritten by the next drag.
 */
#include "environment/ambient/Move_Scal.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

void Move_Scal::Bind(TypeBuilder<Move_Scal>& t) {
  t.Field("MoveSpeed", &Move_Scal::MoveSpeed)
      .Field("xMin", &Move_Scal::xMin)
      .Field("xMax", &Move_Scal::xMax)
      .Field("yMin", &Move_Scal::yMin)
      .Field("yMax", &Move_Scal::yMax);
}
TT_REGISTER_COMPONENT(Move_Scal);

void Move_Scal::Start() {
  m_Camera = GetComponent<Camera>();
  m_CameraPosition = node()->position();
}

void Move_Scal::Update() {
  const Input& input = world()->Get<Input>();
  if (input.touchCount() != 1) return;
  const Touch t = input.GetTouch(0);
  if (t.phase == TouchPhase::Began) m_screenpoint1 = t.position;
  if (t.phase != TouchPhase::Moved) return;
  v = t.deltaPosition * world()->time().deltaTime;
  // A negative MoveSpeed sends the camera against the finger. At x = 10.8 a push of 0.5 stops at
  // an xMax of 10.9; clamp needs xMin no greater than xMax.
  m_CameraPosition.x = std::clamp(m_CameraPosition.x + v.x * MoveSpeed, xMin, xMax);
  m_CameraPosition.y = std::clamp(m_CameraPosition.y + v.y * MoveSpeed, yMin, yMax);
  m_CameraPosition.z = kDepth;
  node()->SetPosition(m_CameraPosition);
}

}  // namespace tt
