#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/InlineStack.h"
#include "engine/base/Object.h"
#include "engine/base/Quat.h"
#include "engine/base/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectData.h"

namespace tt {

class Scene;
class World;

/// A named node of the scene graph with its transform. Owned by its parent (or, for a
/// root, by its scene); created through World::CreateNode.
class Node : public Object {
 public:
  ~Node() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool destroyPending() const { return destroyPending_; }

  World* world() const { return world_; }
  Scene* scene() const;
  Node* parent() const { return parent_; }
  Node* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* GetChild(int i) const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  /// Null makes it a root of its scene. Parenting under itself or a descendant is refused.
  void SetParent(Node* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// Child path lookup ("box/zui"); finds inactive children too.
  Node* Find(std::string_view path) const;
  bool IsChildOf(const Node* ancestor) const;  ///< true for itself too
  /// Path from the root, names joined by '/'.
  std::string Path() const;

  // Transform. "Position" and "rotation" are world values, cached: a change of a local
  // value marks the node and what hangs under it, and the next read recomputes them.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    if (rect_ && (p.x != localPosition_.x || p.y != localPosition_.y)) MarkRect(kRectMoved);
    localPosition_ = p;
    MarkWorldDirty();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    MarkWorldDirty();
  }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) {
    localRotation_ = Quat::Euler(e);
    MarkWorldDirty();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkWorldDirty();
  }
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  /// World scale, ignoring skew from rotated parents.
  Vec3 lossyScale() const;
  /// Grows each time the world transform goes stale (a change here or above), so a value
  /// computed from it can tell it is old.
  uint64_t transformVersion() const { return transformVersion_; }
  /// While watched (counted), the world's transform listeners hear each time the world
  /// transform goes stale (World::AddTransformListener).
  void WatchTransform() { ++transformWatchers_; }
  void UnwatchTransform() {
    if (transformWatchers_ > 0) --transformWatchers_;
  }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  /// Rectangle data for nodes laid out as rect transforms; null on plain nodes.
  RectData* rect() const { return rect_.get(); }
  RectData& AddRect();
  /// What changed in the rectangle since it was last laid out (RectMark bits). A marked
  /// node active in the hierarchy waits in World::rectsToLayout(); a hidden one joins
  /// them when it is shown.
  uint8_t rectMarks() const { return rectMarks_; }
  void MarkRect(uint8_t marks);
  /// For the layout, once it has placed the node.
  void ClearRectMarks() { rectMarks_ = 0; }

  // Components.
  template <class T>
  T* AddComponent();
  Component* AddComponent(std::unique_ptr<Component> c);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Pre-order walk of this node and its descendants, children in order; `fn` returns false
  /// to skip a subtree. Any depth: the walk makes no call a level.
  template <class F>
  void Walk(F&& fn);

 private:
  friend class World;
  friend class Scene;
  Node(World* world, std::string name);

  /// A node of a walk with the index of its next child.
  struct OpenNode {
    Node* node;
    size_t next;
  };
  void RecomputeActive(std::vector<Node*>& changed);
  /// World values: the affine map of local points (columns and translation), rotation
  /// and lossy scale.
  struct WorldTransform {
    Vec3 column[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 translation;
    Quat rotation;
    Vec3 scale = Vec3::one();
  };
  const WorldTransform& WorldValues() const;
  void MarkWorldDirty() {
    if (!worldDirty_) MarkSubtreeDirty();
  }
  void MarkSubtreeDirty();
  void QueueRectLayout();
  std::unique_ptr<Node> DetachFromOwner();
  std::vector<std::unique_ptr<Node>>* OwnerList() const;

  World* world_;
  Scene* scene_ = nullptr;  // set on roots
  Node* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dead_ = false;  // being torn down
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  // A clean node has clean ancestors, so a dirty one has a dirty subtree.
  mutable WorldTransform world_transform_;
  mutable bool worldDirty_ = true;
  uint64_t transformVersion_ = 0;
  int transformWatchers_ = 0;
  std::unique_ptr<RectData> rect_;
  uint8_t rectMarks_ = 0;
  bool rectQueued_ = false;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Node::AddComponent() {
  return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* Node::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class F>
void Node::Walk(F&& fn) {
  if (!fn(this)) return;
  // The ancestors of the node being gone through, each with the index of its next child,
  // as a recursion would hold them. The child count is read afresh each step, so a child
  // added to a visited node is visited.
  InlineStack<OpenNode> above;
  Node* node = this;
  size_t next = 0;
  for (;;) {
    if (next < node->children_.size()) {
      Node* child = node->children_[next++].get();
      if (fn(child)) {
        above.push({node, next});
        node = child;
        next = 0;
      }
    } else if (above.empty()) {
      return;
    } else {
      node = above.back().node;
      next = above.back().next;
      above.pop();
    }
  }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  const_cast<Node*>(this)->Walk([&](Node* n) {
    if (found || (!includeInactive && !n->activeInHierarchy())) return false;
    found = n->GetComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<Node*>(this)->Walk([&](Node* n) {
    if (!includeInactive && !n->activeInHierarchy()) return false;
    for (auto* t : n->GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (auto* t = n->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return node_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return node_->GetComponentInParent<T>();
}

}  // namespace tt
