#pragma once
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace tt {

/// What one orthographic camera sees this frame, onto a target of the given pixel size.
/// The camera is unrotated and looks along +z; the view is orthographicSize high (half
/// height in world units) and as wide as the target's proportions make it.
struct CameraView {
  Vec3 position{0, 0, -10};
  float orthographicSize = 5.4f;
  float depth = 0;
  uint32_t cullingMask = ~0u;
  Color background = Color::black();
  int pixelWidth = 1920;
  int pixelHeight = 1080;

  bool Sees(int nodeLayer) const {
    return nodeLayer >= 0 && nodeLayer < 32 && (cullingMask >> nodeLayer & 1u) != 0;
  }
  /// Target pixels per world unit.
  float pixelsPerUnit() const {
    return orthographicSize > 0 ? pixelHeight / (2 * orthographicSize) : 0;
  }
  /// Target pixel of a world point, origin at the target's top-left, y down (as back ends
  /// address pixels; screen points elsewhere have y up).
  Vec2 WorldToPixel(Vec3 world) const {
    float k = pixelsPerUnit();
    return {(world.x - position.x) * k + pixelWidth * 0.5f,
            pixelHeight * 0.5f - (world.y - position.y) * k};
  }
  Rect pixelRect() const {
    return {0, 0, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  }
};

}  // namespace tt
