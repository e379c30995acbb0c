/*
 * Fits a canvas's node to the screen and turns screen pixels into points on its plane. Place
 * derives the scale factor, sizes the rectangle in canvas units and hands a world centre and scale
 * to PlaceAt, which writes to the node only what differs. Place and ScreenToWorld both choose
 * their space through isOverlay, so drawn elements and pointer hits agree.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiService.h"

namespace tt {

void Canvas::Awake() {
  node()->AddRect();
  world()->Get<UiService>().Register(*this);
}

float Canvas::ScaleFactorFor(int screenWidth, int screenHeight) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 ||
      screenHeight <= 0)
    return 1;
  // Averaging logarithms makes doubling and halving cancel out. With a 1920x1080 reference and a
  // 1920x2160 screen, w is 0 and h is 1, so a match of 0.5 gives 2^0.5, about 1.41.
  float w = std::log2(screenWidth / referenceResolution.x);
  float h = std::log2(screenHeight / referenceResolution.y);
  return std::exp2(w + (h - w) * matchWidthOrHeight);
}

// The camera test also guards the callers, which dereference worldCamera once this returns false.
bool Canvas::isOverlay() const {
  return renderMode == RenderMode::ScreenSpaceOverlay || !worldCamera;
}

void Canvas::Place(int screenWidth, int screenHeight) {
  scaleFactor_ = ScaleFactorFor(screenWidth, screenHeight);
  RectData& rect = node()->AddRect();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({});
  rect.SetSizeDelta({screenWidth / scaleFactor_, screenHeight / scaleFactor_});
  // Placed every frame: only a real change may mark what hangs below as moved.
  if (!(node()->rotation() == Quat{})) node()->SetRotation({});
  if (isOverlay()) {
    PlaceAt({kOverlayOriginX + screenWidth * 0.5f, screenHeight * 0.5f, 0}, scaleFactor_);
  } else {
    const Camera& cam = *worldCamera;
    Vec3 centre = cam.ScreenToWorldPoint({screenWidth * 0.5f, screenHeight * 0.5f, planeDistance});
    // The orthographic size is half the view's height: 5 units on a screen 1000 pixels high gives
    // 0.01 units per pixel.
    float unitsPerPixel = 2 * cam.orthographicSize / screenHeight;
    PlaceAt(centre, scaleFactor_ * unitsPerPixel);
  }
}

void Canvas::PlaceAt(Vec3 worldPosition, float worldScale) {
  Node& n = *node();
  Vec3 parentScale = n.parent() ? n.parent()->lossyScale() : Vec3::one();
  // A parent scale of zero cannot be cancelled out, so that axis takes the world scale undivided.
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  const Vec3 scale{div(worldScale, parentScale.x), div(worldScale, parentScale.y), 1};
  if (!n.localScale().ExactlyEquals(scale)) n.SetLocalScale(scale);
  // Set through the parent, the position reads back within rounding of what was asked.
  if (!(n.position() == worldPosition)) n.SetPosition(worldPosition);
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  if (isOverlay()) return {kOverlayOriginX + screen.x, screen.y, 0};
  return worldCamera->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
}

void BindEnum(EnumBuilder<Canvas::RenderMode>& e) {
  e.Value("ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay)
      .Value("ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera);
}

void Canvas::Bind(TypeBuilder<Canvas>& t) {
  t.Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortingLayer", &Canvas::sortingLayer)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

TT_REGISTER_COMPONENT(Canvas);

}  // namespace tt
