#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Texture;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
void BindEnum(EnumBuilder<MaskInteraction>& e);

/// Where a draw stands in the order at one level: sorting layer, then order, then
/// distance from the camera (larger z draws first, so smaller z is in front), then
/// place in the scene.
struct SortKey {
  int layer = 0;
  int order = 0;
  float z = 0;
  int sceneIndex = 0;
};

/// The keys from the outermost sorting group down to the draw itself: a group sorts as
/// one unit among its siblings, and what is inside sorts within it. Groups nested deeper
/// than the path holds sort as the deepest group that fits.
struct SortPath {
  static constexpr int kMaxDepth = 6;
  std::array<SortKey, kMaxDepth> keys{};
  int depth = 0;
};

/// One textured quad to draw, in world terms. Drawables fill the picture and placement
/// and their own layer and order; the collector fills the rest.
struct DrawItem {
  const Texture* texture = nullptr;
  Rect source;           ///< texture pixels, origin at the picture's top-left
  Vec3 position;         ///< world position of the pivot
  Vec2 size;             ///< world units, not negative
  Vec2 pivot{0.5f, 0.5f};  ///< within the quad, (0, 0) at its bottom-left
  float rotation = 0;    ///< degrees counter-clockwise about z
  bool flipX = false;
  bool flipY = false;
  Color color;
  MaskInteraction mask = MaskInteraction::None;
  int sortingLayer = 0;  ///< SortingLayers::ValueOf
  int sortingOrder = 0;

  // Filled by the collector.
  int nodeLayer = 0;
  int maskScope = -1;  ///< scene index of the innermost sorting group, -1 for none
  SortPath path;
};

}  // namespace tt
