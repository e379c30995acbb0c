/*
 * Narrows a camera's view once, in Awake, on screens wider than the reference shape.
 */
#include "scenes/camera/CameraUtil.h"

#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

void CameraUtil::Bind(TypeBuilder<CameraUtil>&) {}
TT_REGISTER_COMPONENT(CameraUtil);

void CameraUtil::Awake() {
  auto* camera = GetComponent<Camera>();
  if (!camera) {
    Log::Error(node()->name(), ": CameraUtil needs a Camera on its node");
    return;
  }
  const Screen& screen = world()->Get<Screen>();
  float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  if (w / h <= 1.7777778f) return;
  Log::Debug("aa:", camera->orthographicSize);
  // At 2400x1080 the factor is 0.45 / 0.5625 = 0.8, so a size of 5 becomes 4 and the visible width
  // stays about 17.8 units.
  camera->orthographicSize *= (h / w) / (height / width);
  Log::Debug("bb:", camera->orthographicSize);
}

}  // namespace tt
