/*
 * Computes rectangles and positions from anchors, pivot, size delta and anchored position. Nothing
 * is cached: sizes are worked out from the ancestors' data on each call, so a change higher up
 * shows at once. Only SetAnchoredPosition writes to a node.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/InlineStack.h"
#include "engine/scene/Node.h"

namespace tt::RectTransform {
namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

Rect ParentRect(const Node& node) {
  const Node* parent = node.parent();
  return parent && parent->rect() ? LocalRect(*parent) : Rect{};
}

}  // namespace

Rect LocalRect(const RectData& rect, Vec2 parentSize) {
  // In a 200x100 parent, anchors (0, 0) to (1, 1) with a size delta of (-20, -10) give 180x90; a
  // centred pivot puts the corner at (-90, -45). Equal anchors leave just the size delta.
  Vec2 size = Vec2::Scale(parentSize, rect.anchorMax() - rect.anchorMin()) + rect.sizeDelta();
  return {-rect.pivot().x * size.x, -rect.pivot().y * size.y, size.x, size.y};
}

Vec2 Size(const Node& node) { return LocalRect(node).size(); }

Rect LocalRect(const Node& node) {
  if (!node.rect()) return {};
  // From the top rect ancestor down, as each rectangle is spread over its parent's;
  // without recursion, as a tree built in code may be deeper than the stack.
  InlineStack<const RectData*, 8> chain;
  // The climb stops at the first node without rectangle data; rectangles above such a gap have no
  // influence.
  for (const Node* n = &node; n && n->rect(); n = n->parent()) chain.push(n->rect());
  Rect r;
  for (size_t i = chain.size(); i-- > 0;) r = LocalRect(*chain[i], r.size());
  return r;
}

Vec2 AnchorReference(const RectData& rect, const Rect& parentLocalRect) {
  // The pivot picks the point between the anchors: with anchors 0 and 1, a pivot of 0.5 measures
  // from the parent's middle.
  Vec2 anchor = Lerp(rect.anchorMin(), rect.anchorMax(), rect.pivot());
  return parentLocalRect.min() + Vec2::Scale(parentLocalRect.size(), anchor);
}

Vec3 LayoutLocalPosition(const Node& node) {
  Vec3 local = node.localPosition();
  if (!node.rect()) return local;
  Vec2 at = AnchorReference(*node.rect(), ParentRect(node)) + node.rect()->anchoredPosition();
  return {at.x, at.y, local.z};
}

void SetAnchoredPosition(Node& node, Vec2 anchored) {
  // Must be stored first, as LayoutLocalPosition reads it back from the node.
  node.AddRect().SetAnchoredPosition(anchored);
  node.SetLocalPosition(LayoutLocalPosition(node));
}

std::array<Vec3, 4> WorldCorners(const Node& node) {
  Rect r = LocalRect(node);
  return {node.TransformPoint({r.x, r.y, 0}), node.TransformPoint({r.x, r.y + r.height, 0}),
          node.TransformPoint({r.x + r.width, r.y + r.height, 0}),
          node.TransformPoint({r.x + r.width, r.y, 0})};
}

bool ContainsWorldPoint(const Node& node, Vec3 world) {
  // Testing in local space makes rotation and scale count; the local z is ignored.
  Vec3 p = node.InverseTransformPoint(world);
  Rect r = LocalRect(node);
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace tt::RectTransform
