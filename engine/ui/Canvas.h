#pragma once
#include <string>

#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Camera;
class Node;

/// The root of a piece of user interface. Its rectangle is the screen measured in
/// reference units: the screen is scaled so the reference resolution fits, blending
/// between matching its width and its height (0 = width, 1 = height, in log space).
///
/// A screen-space overlay is laid out in its own space, far from the town, where one
/// unit is one screen pixel, and drawn last by an overlay view (OverlayCameraView).
/// A camera-space canvas stands `planeDistance` in front of its camera and is drawn by
/// that camera among the sprites.
class Canvas : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Canvas>& t);
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// For camera space; without one the canvas is drawn as an overlay.
  Ref<Camera> worldCamera;
  float planeDistance = 10;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  /// A finger that lands on one of its elements belongs to the interface alone: the
  /// world's touches never show it (EventSystem). For what stands over the whole town.
  bool modal = false;

  /// Screen pixels per canvas unit for the given screen.
  float ScaleFactorFor(int screenWidth, int screenHeight) const;
  /// Screen pixels per canvas unit at the screen size of the last layout.
  float scaleFactor() const { return scaleFactor_; }
  /// Places the canvas node for this screen; done by the UI service every frame.
  void Place(int screenWidth, int screenHeight);
  /// The world point under a screen pixel (y up) in the canvas's plane.
  Vec3 ScreenToWorld(Vec2 screen) const;
  bool isOverlay() const;

  /// Where overlay space begins: far enough that no town camera looks there.
  static constexpr float kOverlayOriginX = 100000;

 protected:
  void Awake() override;

 private:
  void PlaceAt(Vec3 worldPosition, float worldScale);
  float scaleFactor_ = 1;
};
void BindEnum(EnumBuilder<Canvas::RenderMode>& e);

}  // namespace tt
