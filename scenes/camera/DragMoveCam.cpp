#include "scenes/camera/DragMoveCam.h"

#include <algorithm>

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "core/ThingHooks.h"
#include "engine/input/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/camera/MoveCamera.h"

namespace tt {

namespace {
// The scroll step is divided by this so the edge speed stays below half a unit a step.
constexpr float kSlowdown = 1.1f;
}  // namespace

void DragMoveCam::Bind(TypeBuilder<DragMoveCam>& t) { t.Field("canMove", &DragMoveCam::canMove); }
TT_REGISTER_COMPONENT(DragMoveCam);

// Every placeable thing a finger can drag scrolls the camera near the screen edges.
const bool kOnEveryDraggable = ThingHooks::Add({.awake = [](OrderContrl& thing) {
  if (thing.drag() && !thing.GetComponent<DragMoveCam>()) thing.node()->AddComponent<DragMoveCam>();
}});

void DragMoveCam::Start() {
  drag = GetComponent<ModelDrag>();
  const Screen& screen = world()->Get<Screen>();
  CenterX = static_cast<float>(screen.width() / 2);
  letf = 0.2f * screen.width();
  right = 0.8f * screen.width();
  if (Camera* main = Camera::main()) {
    moveCamera = main->GetComponent<MoveCamera>();
    CamWithHalf = main->orthographicSize * main->aspect();
  }
}

void DragMoveCam::FixedUpdate() {
  Camera* main = Camera::main();
  // Without the pan component there are no limits to scroll towards.
  if (!drag || !main || !moveCamera || !drag->isClick || !canMove) return;
  MousePos = main->WorldToScreenPoint({drag->TouchPOS.x, drag->TouchPOS.y, 0}).xy();
  Node* cam = main->node();
  // The last step stops on the limit rather than past it, so a thing let go there is
  // inside the world, and no finger position, however far, takes the view further.
  float roomLeft = main->ViewportToWorldPoint({0, 0, 0}).x - moveCamera->Left;
  if (roomLeft > 0 && MousePos.x < letf)
    cam->Translate({-std::min((letf - MousePos.x) / CenterX / kSlowdown, roomLeft), 0, 0});
  float roomRight = moveCamera->Right - main->ViewportToWorldPoint({1, 1, 0}).x;
  if (roomRight > 0 && MousePos.x > right)
    cam->Translate({std::min((MousePos.x - right) / CenterX / kSlowdown, roomRight), 0, 0});
}

}  // namespace tt
