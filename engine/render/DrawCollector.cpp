/*
 * Walks node trees depth first and turns what it meets into a flat DrawFrame of draw items and
 * mask areas. Entering a node opens its sorting group, if it has an enabled one, then lets its
 * drawables add items through the DrawSink interface; leaving the node closes the group. One
 * counter numbers groups and draws alike, so their scene indices are unique within a frame.
 * MaskApplies later compares those indices to tell which masks clip an item.
 */
#include "engine/render/DrawCollector.h"

#include "engine/base/InlineStack.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpritePlacement.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

class Collector : public DrawSink {
 public:
  /// Which nodes count: those active in the hierarchy, those that would be if the root
  /// were (its own flag aside), or all.
  enum class Reach { Active, AsShown, All };

  Collector(DrawFrame& out, Reach reach) : out_(out), reach_(reach) {
    out_.items.clear();
    out_.masks.clear();
  }

  /// Pre-order over the active part of the tree; a sorting group holds for its subtree.
  void Visit(const Node& root) {
    root_ = &root;
    if (!Enter(root)) return;
    while (!open_.empty()) {
      Open& top = open_.back();
      const auto& children = top.node->children();
      if (top.next < children.size()) {
        // Enter may push onto open_, so `top` is not used after the call; its child index is
        // advanced before it.
        Enter(*children[top.next++]);
        continue;
      }
      // groupsBefore was taken before the node's own group was pushed, so this closes that group
      // once the whole subtree is done.
      groups_.resize(top.groupsBefore);
      open_.pop();
    }
  }

  void Add(const DrawItem& item) override {
    DrawItem& d = out_.items.emplace_back(item);
    d.nodeLayer = node_->layer();
    d.maskScope = groups_.empty() ? -1 : groups_.back().sceneIndex;
    // The last key is reserved for the draw itself. With seven groups open, the outermost five are
    // kept, the draw goes in keys[5] and depth is 6.
    int kept = std::min<int>(static_cast<int>(groups_.size()), SortPath::kMaxDepth - 1);
    for (int i = 0; i < kept; ++i) d.path.keys[i] = groups_[i];
    d.path.keys[kept] = {item.sortingLayer, item.sortingOrder, nodeZ_, next_++};
    d.path.depth = kept + 1;
  }

 private:
  struct Open {
    const Node* node;
    size_t next;
    size_t groupsBefore;
  };

  /// Gathers the node's own draws and opens it; false for an inactive node.
  bool Enter(const Node& node) {
    if (!Reaches(node)) return false;
    node_ = &node;
    nodeZ_ = node.position().z;
    const size_t groupsBefore = groups_.size();
    // The group is pushed before the node's components are gathered, so the node's own draws and
    // mask belong to it too.
    if (auto* group = node.GetComponent<SortingGroup>(); group && group->enabled())
      groups_.push_back(
          {SortingLayers::ValueOf(group->sortingLayer), group->sortingOrder, nodeZ_, next_++});
    for (const auto& c : node.components()) {
      if (!c->enabled()) continue;
      if (auto* d = dynamic_cast<const Drawable*>(c.get())) {
        d->CollectDraws(*this);
      } else if (auto* m = dynamic_cast<const SpriteMask*>(c.get()); m && m->sprite) {
        out_.masks.push_back({SpriteWorldCorners(*m->sprite, node, false, false), node.layer(),
                              groups_.empty() ? -1 : groups_.back().sceneIndex});
      }
    }
    open_.push({&node, 0, groupsBefore});
    return true;
  }

  bool Reaches(const Node& node) const {
    switch (reach_) {
      case Reach::Active:
        return node.activeInHierarchy();
      case Reach::AsShown:
        // activeSelf is enough here because an inactive node is never opened, so its children are
        // not asked.
        return &node == root_ || node.activeSelf();
      case Reach::All:
        return true;
    }
    return false;
  }

  DrawFrame& out_;
  Reach reach_;
  const Node* root_ = nullptr;
  const Node* node_ = nullptr;
  float nodeZ_ = 0;
  std::vector<SortKey> groups_;
  InlineStack<Open> open_;
  int next_ = 0;
};

}  // namespace

void CollectDraws(const World& world, DrawFrame& out) {
  Collector collector(out, Collector::Reach::Active);
  for (Scene* scene : world.scenes())
    for (const auto& root : scene->roots()) collector.Visit(*root);
}

void CollectSubtreeDraws(const Node& root, bool hiddenToo, DrawFrame& out) {
  Collector collector(out, hiddenToo ? Collector::Reach::All : Collector::Reach::AsShown);
  collector.Visit(root);
}

// The innermost group is compared through maskScope, so it is found even when it is too deep for
// the path. The loop leaves out the last key, which is the draw: for scene indices 3, 7, 9 only 3
// and 7 are groups.
bool MaskApplies(const MaskArea& mask, const DrawItem& item) {
  if (mask.scope < 0 || mask.scope == item.maskScope) return true;
  for (int i = 0; i + 1 < item.path.depth; ++i)
    if (item.path.keys[i].sceneIndex == mask.scope) return true;
  return false;
}

}  // namespace tt
