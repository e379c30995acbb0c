#pragma once
#include <array>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace tt {

class Node;
class RectData;

/// Layout of rect transforms: a node's RectData placed in its parent's rectangle. A
/// parent without rectangle data counts as a zero-size rectangle at its origin, so a rect
/// node under a plain node sits at its anchored position.
namespace RectTransform {

/// Size of the node's rectangle: the parent's size spread by the anchors, plus sizeDelta.
/// Zero for a node without rectangle data.
Vec2 Size(const Node& node);
/// The rectangle in the node's own space (the pivot is the origin).
Rect LocalRect(const Node& node);
/// The rectangle from its data and the parent's rectangle size.
Rect LocalRect(const RectData& rect, Vec2 parentSize);
/// Where the anchored position is measured from, in the parent's space.
Vec2 AnchorReference(const RectData& rect, const Rect& parentLocalRect);
/// Local position the rectangle data asks for (z is kept from the node).
Vec3 LayoutLocalPosition(const Node& node);
/// Sets the anchored position and moves the node there at once.
void SetAnchoredPosition(Node& node, Vec2 anchored);
/// World corners: bottom-left, top-left, top-right, bottom-right.
std::array<Vec3, 4> WorldCorners(const Node& node);
/// Whether a world point, seen in the node's plane, lies inside its rectangle
/// (edges inclusive).
bool ContainsWorldPoint(const Node& node, Vec3 world);

}  // namespace RectTransform
}  // namespace tt
