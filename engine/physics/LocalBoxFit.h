#pragma once
#include "engine/base/Bounds.h"

namespace tt {

class Node;

/// The box a new collider takes on `node`: its LocalBoundsSource's bounds with a z size
/// of 0.2, or a unit cube at the origin when there is nothing to measure.
Bounds FitLocalBox(const Node& node);
/// World-space axis-aligned bounds of a box given in the node's local space.
Bounds TransformBox(const Node& node, const Bounds& local);

}  // namespace tt
