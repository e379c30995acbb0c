#pragma once
#include "engine/scene/Component.h"

namespace tt {

class Node;

/// Marks a node that lays its children out in a row (the character tray's). Things seated
/// in such a row are shown there, not dragged about: clothes keep their drag off inside.
class FittedRow : public Component {
 public:
  /// Whether some ancestor of `n` (not `n` itself) carries a row.
  static bool IsInRow(const Node* n);
};

}  // namespace tt
