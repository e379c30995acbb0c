#pragma once
#include <memory>
#include <string>

#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/render/Texture.h"

namespace tt {

/// A region of a texture placed in the world: `rect` is in texture pixels (origin at the
/// picture's top-left), `pivot` is normalised within the rect with (0, 0) at its
/// bottom-left, and `pixelsPerUnit` texture pixels make one world unit.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  /// Size in world units at scale 1.
  Vec2 size() const;
  /// Offset of the rect's bottom-left corner from the pivot, in world units.
  Vec2 bottomLeft() const { return Vec2::Scale(-pivot, size()); }
  /// Bounds around the pivot in the local space of a node at scale 1 (z size 0).
  Bounds localBounds() const;
};

/// A sprite covering the whole texture.
std::shared_ptr<Sprite> CreateSprite(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                     float pixelsPerUnit = 100);

}  // namespace tt
