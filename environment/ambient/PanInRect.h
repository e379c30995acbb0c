#pragma once
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Camera;

/// On a camera: one finger pans it inside a fixed rectangle.
class PanInRect : public Component {
 public:
  static void Bind(TypeBuilder<PanInRect>& t);
  static constexpr float kDepth = -14.79633f;

  Ref<Camera> m_Camera;
  Vec3 m_CameraPosition;
  Vec2 m_screenpoint1;
  Vec2 v;
  float MoveSpeed = -1;
  float xMin = -15.3f, xMax = 10.9f, yMin = -4, yMax = 8;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tt
