/*
 * Pans the main camera with one finger and keeps it near the location's limits. LateUpdate first
 * reads the view's world edges, then lets a landing finger set the anchor, a held one move the
 * camera through Pan, and a lifted one start SpringBack. Pan and SpringBack both judge by the
 * edges read at the start of that frame. They also need Min and Max from _Init, which has to run
 * again when Left, Right or the view's size changes.
 */
#include "scenes/camera/MoveCamera.h"

#include <string>

#include "core/ModelDrag.h"
#include "core/TownNames.h"
#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundPool.h"

namespace tt {

void MoveCamera::Bind(TypeBuilder<MoveCamera>& t) {
  t.Field("DragCurve", &MoveCamera::DragCurve)
      .Field("sensitivityAmt", &MoveCamera::sensitivityAmt)
      .Field("ToleranceValue", &MoveCamera::ToleranceValue)
      .Field("UseSpring", &MoveCamera::UseSpring)
      .Field("Left", &MoveCamera::Left)
      .Field("Right", &MoveCamera::Right)
      .Method("_Init", &MoveCamera::_Init);
}
TT_REGISTER_COMPONENT(MoveCamera);

void MoveCamera::Start() {
  Camera* main = Camera::main();
  if (main) MainCamTf = main->node();
  Node* ui = world()->Find(town::kUiCamera);
  Camera* uiCamera = ui ? ui->GetComponent<Camera>() : nullptr;
  // Touches are converted through the UI camera when there is one, otherwise through the main
  // camera.
  _Camera = uiCamera ? uiCamera : main;
  _Init();
  SoundPool* pool = SoundPool::GetInstance();
  pool->AddSound(std::string("Sound/Common/eat"));
  for (int i = 1; i <= 4; ++i) pool->AddSound("Sound/Common/Click" + std::to_string(i));
}

void MoveCamera::RefreshView(const Camera& main) {
  LeftTf = main.ViewportToWorldPoint({0, 0, 0}).xy();
  RightTf = main.ViewportToWorldPoint({1, 1, 0}).xy();
}

void MoveCamera::_Init() {
  Camera* main = Camera::main();
  if (!main) return;
  RefreshView(*main);
  float cx = main->node()->position().x;
  // The bracket is the distance from the camera to its left edge, a negative number. With Left at
  // -20 and an edge 10 units away, Min is -20 + 10 = -10.
  Min = Left - (LeftTf.x - cx);
  Max = Right - (RightTf.x - cx);
}

Vec2 MoveCamera::TouchWorld(const Touch& t, const Camera& main) const {
  const Camera& through = _Camera ? *_Camera : main;
  return through.ScreenToWorldPoint({t.position.x, t.position.y, 0}).xy();
}

void MoveCamera::LateUpdate() {
  // While this flag is set, touches neither claim the pan nor move it.
  if (ModelDrag::haveClick) return;
  Camera* main = Camera::main();
  if (!main) return;
  RefreshView(*main);
  for (const Touch& t : world()->Get<Input>().touches()) {
    if (t.phase == TouchPhase::Began) {
      // The latest finger to land takes the pan over.
      MouseDownPos = TouchWorld(t, *main);
      FingerID = t.fingerId;
    } else if (t.fingerId != FingerID) {
      continue;
    } else if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
      Pan(t, *main);
    } else if (t.phase == TouchPhase::Ended) {
      FingerID = INT_MIN;
      if (UseSpring) SpringBack(*main);
    }
  }
}

void MoveCamera::Pan(const Touch& t, Camera& main) {
  MousePos = TouchWorld(t, main);
  float step = (MousePos.x - MouseDownPos.x) * sensitivityAmt;
  Node* cam = main.node();
  Vec3 p = cam->position();
  if (!UseSpring) {
    // The camera moves against the finger, so the scenery goes along with it.
    p.x -= step;
  } else if (RightTf.x <= Right + ToleranceValue && LeftTf.x >= Left - ToleranceValue) {
    // Overshoot is measured as a share of the band: 0.5 past Right with a tolerance of 2 reads the
    // curve at 0.25. The division is reached only with a tolerance above zero, since a view past
    // the limit but inside the band needs one.
    if (RightTf.x > Right)
      p.x -= step * DragCurve.Evaluate((RightTf.x - Right) / ToleranceValue);
    else if (LeftTf.x < Left)
      p.x -= step * DragCurve.Evaluate((Left - LeftTf.x) / ToleranceValue);
    else
      p.x -= step;
  }
  // Stopping 0.01 short of the band's end keeps the next frame's view inside the test above;
  // outside it, steps would be ignored.
  p.x = Clamp(p.x, Min - ToleranceValue + 0.01f, Max + ToleranceValue - 0.01f);
  cam->SetPosition(p);
  // The anchor follows the finger, so each call adds only the new travel.
  MouseDownPos = MousePos;
}

void MoveCamera::SpringBack(Camera& main) const {
  // The time grows with the overshoot: 2 units past the limit take 0.25 seconds to return.
  if (RightTf.x > Right)
    Tweens::MoveX(main.node(), Max, (RightTf.x - Right) * 0.125f);
  else if (LeftTf.x < Left)
    Tweens::MoveX(main.node(), Min, (Left - LeftTf.x) * 0.125f);
}

}  // namespace tt
