#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/UiService.h"

namespace tt {

void Canvas::Awake() {
  node()->AddRect();
  world()->Get<UiService>();
}

float Canvas::ScaleFactorFor(int screenWidth, int screenHeight) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 ||
      screenHeight <= 0)
    return 1;
  float w = std::log2(screenWidth / referenceResolution.x);
  float h = std::log2(screenHeight / referenceResolution.y);
  return std::exp2(w + (h - w) * matchWidthOrHeight);
}

void Canvas::Place(int screenWidth, int screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  scaleFactor_ = ScaleFactorFor(screenWidth, screenHeight);
  RectData& rect = node()->AddRect();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {};
  rect.sizeDelta = {screenWidth / scaleFactor_, screenHeight / scaleFactor_};
  node()->SetRotation({});
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
    float unitsPerPixel = 2 * cameraOrthographicSize / screenHeight;
    Vec3 at = worldCamera->position();
    PlaceAt({at.x, at.y, at.z + planeDistance}, scaleFactor_ * unitsPerPixel);
  } else {
    PlaceAt({kOverlayOriginX + screenWidth * 0.5f, screenHeight * 0.5f, 0}, scaleFactor_);
  }
}

void Canvas::PlaceAt(Vec3 worldPosition, float worldScale) {
  node()->SetPosition(worldPosition);
  Vec3 parentScale = node()->parent() ? node()->parent()->lossyScale() : Vec3::one();
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  node()->SetLocalScale({div(worldScale, parentScale.x), div(worldScale, parentScale.y), 1});
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
    float unitsPerPixel = 2 * cameraOrthographicSize / screenHeight_;
    Vec3 at = worldCamera->position();
    return {at.x + (screen.x - screenWidth_ * 0.5f) * unitsPerPixel,
            at.y + (screen.y - screenHeight_ * 0.5f) * unitsPerPixel, at.z + planeDistance};
  }
  return {kOverlayOriginX + screen.x, screen.y, 0};
}

}  // namespace tt
