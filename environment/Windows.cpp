/*
 * Makes a node follow the main camera's x within limits, keeping its own y and z. Start takes the
 * camera from SceneContrl, and Place then runs every frame; without a camera the node stays put.
 */
#include "environment/Windows.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "scenes/switching/SceneContrl.h"

namespace tt {

void Windows::Bind(TypeBuilder<Windows>& t) {
  t.Field("Offset", &Windows::Offset).Field("Left", &Windows::Left).Field("Right", &Windows::Right);
}
TT_REGISTER_COMPONENT(Windows);

void Windows::Start() {
  if (SceneContrl* sc = SceneContrl::Find()) MainCam = sc->MainCamera;
  if (!MainCam) Log::Error("Windows on ", node()->Path(), ": no main camera to follow");
  Place();
}

void Windows::Update() { Place(); }

void Windows::Place() {
  if (!MainCam) return;
  float cx = MainCam->position().x;
  // With limits 6 and 21, a camera at 3 gives 6, at 10 gives 10 and at 30 gives 21. Offset is
  // added afterwards, so it shifts the limits too.
  float x = cx > Left && cx < Right ? cx : (cx <= Left ? Left : Right);
  Vec3 p = node()->position();
  node()->SetPosition({x + Offset, p.y, p.z});
}

}  // namespace tt
