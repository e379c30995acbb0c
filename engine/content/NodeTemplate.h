#pragma once
#include <functional>

#include "engine/base/Quat.h"
#include "engine/base/Vec3.h"

namespace tt {

class Node;

/// A template that makes a new node at a world position and rotation below `parent`
/// (eggs, droppings). Content binds a prefab to it; tests build nodes in code. An empty
/// template makes nothing.
using NodeTemplate = std::function<Node*(Vec3 position, Quat rotation, Node* parent)>;

}  // namespace tt
