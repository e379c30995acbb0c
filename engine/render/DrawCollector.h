#pragma once
#include <array>
#include <vector>

#include "engine/render/DrawItem.h"

namespace tt {

class Node;
class World;

/// A sprite mask as found in the scene this frame.
struct MaskArea {
  std::array<Vec3, 4> corners;
  int nodeLayer = 0;
  int scope = -1;  ///< scene index of the innermost sorting group around it, -1 for none
};

struct DrawFrame {
  std::vector<DrawItem> items;
  std::vector<MaskArea> masks;
};

/// Walks every scene of the world in order, gathering the draws of enabled drawables on
/// active nodes with their sort paths, and the enabled sprite masks.
void CollectDraws(const World& world, DrawFrame& out);

/// The draws of the subtree under `root` as it would draw once shown: its own flag
/// aside, the nodes active below it, or with `hiddenToo` every node. For making its
/// pictures ahead; the sort paths hold within the subtree only.
void CollectSubtreeDraws(const Node& root, bool hiddenToo, DrawFrame& out);

/// True when the mask clips the item: the mask is outside every sorting group, or in one
/// of the groups the item is in.
bool MaskApplies(const MaskArea& mask, const DrawItem& item);

}  // namespace tt
