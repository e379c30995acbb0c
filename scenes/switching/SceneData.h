#pragma once
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A location's camera record: how far the view may pan, where the camera stands on
/// entry, and how bright the place is. Rewritten on each return to the street.
struct SceneData {
  float MaxLeft = 0;
  float MaxRight = 0;
  float ToleranceValue = 0;
  Vec3 CameraPos;
  float Luminance = 1;

  SceneData() = default;
  SceneData(float maxLeft, float maxRight, float toleranceValue, Vec3 cameraPos, float luminance)
      : MaxLeft(maxLeft),
        MaxRight(maxRight),
        ToleranceValue(toleranceValue),
        CameraPos(cameraPos),
        Luminance(luminance) {}

  static void Bind(TypeBuilder<SceneData>& t);
};

}  // namespace tt
