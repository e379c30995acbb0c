/*
 * Turns a sprite, its node and two flip flags into geometry. The local rectangle feeds the four
 * world corners, and those feed the box around them. PlaceSprite works apart from that chain, from
 * the node's position, scale and z angle.
 */
#include "engine/render/SpritePlacement.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace tt {

Bounds SpriteLocalBounds(const Sprite& sprite, bool flipX, bool flipY) {
  Bounds b = sprite.localBounds();
  // The pivot is the local origin, so mirroring negates the centre and keeps the size: 0.5 becomes
  // -0.5.
  if (flipX) b.center.x = -b.center.x;
  if (flipY) b.center.y = -b.center.y;
  return b;
}

std::array<Vec3, 4> SpriteWorldCorners(const Sprite& sprite, const Node& node, bool flipX,
                                       bool flipY) {
  Bounds b = SpriteLocalBounds(sprite, flipX, flipY);
  Vec3 lo = b.min(), hi = b.max();
  return {node.TransformPoint({lo.x, lo.y, 0}), node.TransformPoint({hi.x, lo.y, 0}),
          node.TransformPoint({hi.x, hi.y, 0}), node.TransformPoint({lo.x, hi.y, 0})};
}

Bounds SpriteWorldBounds(const Sprite& sprite, const Node& node, bool flipX, bool flipY) {
  auto corners = SpriteWorldCorners(sprite, node, flipX, flipY);
  // Starts as a point on a real corner, since a default box would pull in the world origin.
  Bounds b(corners[0], Vec3::zero());
  for (const Vec3& c : corners) b.Encapsulate(c);
  return b;
}

DrawItem PlaceSprite(const Sprite& sprite, const Node& node, bool flipX, bool flipY) {
  Vec3 scale = node.lossyScale();
  DrawItem d;
  d.texture = sprite.texture.get();
  d.source = sprite.rect;
  d.position = node.position();
  d.size = Vec2::Scale(sprite.size(), {std::fabs(scale.x), std::fabs(scale.y)});
  // A flip and a negative scale cancel out: flipX with a scale.x of -2 draws unmirrored at twice
  // the width.
  d.flipX = flipX != (scale.x < 0);
  d.flipY = flipY != (scale.y < 0);
  // The pivot mirrors with the picture, so the same spot of it stays on the node: 0.2 becomes 0.8.
  d.pivot = {d.flipX ? 1 - sprite.pivot.x : sprite.pivot.x,
             d.flipY ? 1 - sprite.pivot.y : sprite.pivot.y};
  d.rotation = node.eulerAngles().z;
  return d;
}

}  // namespace tt
