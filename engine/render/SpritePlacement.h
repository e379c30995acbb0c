#pragma once
#include <array>

#include "engine/base/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Sprite.h"

namespace tt {

class Node;

/// The sprite's rectangle in the node's local space; a flip mirrors it about the pivot.
Bounds SpriteLocalBounds(const Sprite& sprite, bool flipX, bool flipY);

/// The four world corners of the sprite on the node.
std::array<Vec3, 4> SpriteWorldCorners(const Sprite& sprite, const Node& node, bool flipX,
                                       bool flipY);

/// The axis-aligned world box around those corners.
Bounds SpriteWorldBounds(const Sprite& sprite, const Node& node, bool flipX, bool flipY);

/// A draw of the sprite at the node's world position, rotation about z and scale; a
/// negative scale mirrors like a flip.
DrawItem PlaceSprite(const Sprite& sprite, const Node& node, bool flipX, bool flipY);

}  // namespace tt
