#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// An orthographic camera looking along its node's +z. Its view is orthographicSize
/// world units from the centre to the top edge and orthographicSize × aspect to the side
/// edges; the aspect comes from the world's Screen.
///
/// Screen points are pixels with (0, 0) at the bottom left, viewport points run from
/// (0, 0) to (1, 1); in both the z is the distance in front of the camera.
class Camera : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Camera>& t);
  float orthographicSize = 5;
  float depth = 0;                   ///< cameras draw in increasing depth
  uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n set: nodes on layer n are drawn
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  /// The first enabled camera on an active node tagged "MainCamera", in the order the
  /// cameras were enabled; null when there is none (or no current world).
  static Camera* main();
  /// Every enabled camera on an active node of the current world, in enabling order.
  static std::vector<Camera*> allCameras();

  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  /// From the camera's plane through the screen point, along the camera's forward axis.
  Ray ScreenPointToRay(Vec3 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tt
