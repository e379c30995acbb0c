/*
 * Keeps the node tree: who owns each node, its cached world transform and whether it is active. A
 * node is owned by its parent's child list or, as a root, by its scene's root list, and moving it
 * passes that ownership from one list to the other. World transforms are worked out on demand: a
 * change marks the subtree stale, and the next read refreshes the chain from the highest stale
 * ancestor down. This relies on everything below a stale node being stale too. Changes of active
 * state are first written through the subtree, then handed to the world as one list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace tt {

Node::Node(World* world, std::string name) : world_(world), name_(std::move(name)) {}

Node::~Node() {
  // The subtree is freed without recursion, in the order the members' own destruction
  // would take: a node's components, then its children one by one, then the node.
  components_.clear();
  if (children_.empty()) return;
  InlineStack<OpenNode> open;
  open.push({this, 0});
  while (!open.empty()) {
    OpenNode& top = open.back();
    if (top.next < top.node->children_.size()) {
      Node* child = top.node->children_[top.next++].get();
      child->components_.clear();
      // Pushing may move the stack's entries, so `top` is not used after this.
      open.push({child, 0});
      continue;
    }
    // Its children are gone, so its own destructor has nothing left to walk.
    top.node->children_.clear();
    open.pop();
    // `next` moved on when the child was opened, so its slot is next - 1: after the first child,
    // next is 1 and slot 0 is freed. The slot stays as a null pointer instead of being erased,
    // which keeps the indices of the later children right.
    if (!open.empty()) open.back().node->children_[open.back().next - 1].reset();
  }
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Only the root's scene_ is read, so moving a subtree to another scene needs no update below its
  // top node.
  return n->scene_;
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Node* Node::GetChild(int i) const {
  if (i < 0 || i >= childCount()) {
    Log::Error("GetChild: index ", i, " out of range on \"", Path(), "\"");
    return nullptr;
  }
  return children_[i].get();
}

// Null for a root that is in no scene; callers must check.
std::vector<std::unique_ptr<Node>>* Node::OwnerList() const {
  if (parent_) return &parent_->children_;
  return scene_ ? &scene_->roots_ : nullptr;
}

std::unique_ptr<Node> Node::DetachFromOwner() {
  auto* list = OwnerList();
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
  if (it == list->end()) return nullptr;
  // Ownership is moved out before the erase, which would otherwise destroy this node. parent_ and
  // scene_ still name the old place until the caller sets them.
  std::unique_ptr<Node> self = std::move(*it);
  list->erase(it);
  return self;
}

// A node counts as its own child here, which is how SetParent also refuses to put a node under
// itself.
bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

std::string Node::Path() const {
  // Measured on the way up, then written from the end on a second way up.
  size_t length = name_.size();
  for (const Node* n = parent_; n; n = n->parent_) length += n->name_.size() + 1;
  std::string path(length, '/');
  // For ui, menu and ok the length is 2 + 5 + 3 = 10: "ok" is written at 8, "menu" at 3 and "ui"
  // at 0. The slashes between them are already there from the fill.
  size_t end = length;
  for (const Node* n = this; n; n = n->parent_) {
    end -= n->name_.size();
    path.replace(end, n->name_.size(), n->name_);
    if (end > 0) --end;  // over the slash
  }
  return path;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_ && (parent || scene_)) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: \"", parent->Path(), "\" is \"", Path(),
               "\" or one of its descendants; the parent is left unchanged");
    return;
  }
  // Read before the node is detached, as these values come from the old parent chain.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  Scene* oldScene = scene();
  std::unique_ptr<Node> self = DetachFromOwner();
  if (!self) return;
  ++world_->structureVersion_;
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    // A node made a root stays in the scene it was in; the active scene is only for one that had
    // none.
    scene_ = oldScene ? oldScene : world_->activeScene();
    scene_->roots_.push_back(std::move(self));
  }
  // The rectangle it is laid out in is another one now; kept in place, its anchored
  // position follows (SetPosition marks it moved).
  if (rect_) MarkRect(worldPositionStays ? kRectResized : kRectPlace | kRectResized);
  if (worldPositionStays) {
    // SetPosition and SetRotation convert through parent_, so the new parent must already be set.
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
    // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0 the
    // world value is stored as it is, avoiding a division by zero.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  // Needed even when the world position stays: localScale_ was written directly, and without that
  // option only the parent has changed.
  MarkWorldDirty();
  std::vector<Node*> changed;
  RecomputeActive(changed);
  bool nowActive = activeInHierarchy_;
  // All nodes in the list changed the same way as this one, since those below only follow it. The
  // world is told last, when links and transforms hold their new values.
  if (!changed.empty()) {
    if (nowActive)
      world_->Activate(changed);
    else
      world_->Deactivate(changed);
  }
}

int Node::GetSiblingIndex() const {
  auto* list = OwnerList();
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  auto* list = OwnerList();
  if (!list) return;
  int cur = GetSiblingIndex();
  // Out-of-range indices go to the nearest end. The index is the final position: in A, B, C, D,
  // moving A to 2 first leaves B, C, D and then gives B, C, A, D.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (index == cur) return;
  auto self = std::move((*list)[cur]);
  list->erase(list->begin() + cur);
  list->insert(list->begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
  if (auto* list = OwnerList()) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Steps down one direct child per part, the first of that name winning. Empty parts are skipped,
// so "/a//b/" finds the same node as "a/b", and an empty path gives this node.
Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<Node*>(cur);
}

namespace {
// The columns are where the local x, y and z axes end up; the translation is left for the caller
// to add.
Vec3 Apply(const Vec3 (&column)[3], Vec3 p) {
  return column[0] * p.x + column[1] * p.y + column[2] * p.z;
}
}  // namespace

void Node::MarkSubtreeDirty() {
  // A walk with a list, not recursion: a tree may be deeper than the stack. Its first
  // entries stay off the heap, as this runs on every move of a clean node.
  InlineStack<Node*> open;
  open.push(this);
  while (!open.empty()) {
    Node* n = open.back();
    open.pop();
    // Everything below is stale already, so repeated moves between two reads cost one step.
    // transformVersion_ therefore counts changes from clean to stale, not single moves.
    if (n->worldDirty_) continue;
    n->worldDirty_ = true;
    ++n->transformVersion_;
    if (n->transformWatchers_ > 0) world_->TransformWentStale(*n);
    for (auto& c : n->children_) open.push(c.get());
  }
}

// Although const, a read writes the cached values of this node and of its stale ancestors.
const Node::WorldTransform& Node::WorldValues() const {
  if (!worldDirty_) return world_transform_;
  // From the highest dirty ancestor down, so each level reads a clean parent.
  InlineStack<const Node*> chain;
  for (const Node* n = this; n && n->worldDirty_; n = n->parent_) chain.push(n);
  for (size_t i = chain.size(); i-- > 0;) {
    const Node& n = *chain[i];
    WorldTransform& w = n.world_transform_;
    Vec3 local[3] = {n.localRotation_ * Vec3{n.localScale_.x, 0, 0},
                     n.localRotation_ * Vec3{0, n.localScale_.y, 0},
                     n.localRotation_ * Vec3{0, 0, n.localScale_.z}};
    if (const Node* p = n.parent_) {
      const WorldTransform& up = p->world_transform_;
      for (int i = 0; i < 3; ++i) w.column[i] = Apply(up.column, local[i]);
      w.translation = Apply(up.column, n.localPosition_) + up.translation;
      w.rotation = up.rotation * n.localRotation_;
      // Multiplied per axis, so it is only approximate under rotation, while the columns stay
      // exact. Below a parent scaled (2, 1, 1), an unscaled child turned 90 degrees about z reads
      // (2, 1, 1), though its x axis has length 1.
      w.scale = Vec3::Scale(up.scale, n.localScale_);
    } else {
      for (int i = 0; i < 3; ++i) w.column[i] = local[i];
      w.translation = n.localPosition_;
      w.rotation = n.localRotation_;
      w.scale = n.localScale_;
    }
    n.worldDirty_ = false;
  }
  return world_transform_;
}

Vec3 Node::TransformPoint(Vec3 p) const {
  const WorldTransform& w = WorldValues();
  return Apply(w.column, p) + w.translation;
}

Vec3 Node::InverseTransformPoint(Vec3 w) const {
  // Undone level by level from the root, which keeps a zero scale reading as 0.
  InlineStack<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push(n);
  auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
  Vec3 q = w;
  // With a root at x = 10 scaled by 2 and an unscaled child at x = 1, world x = 16 becomes (16 -
  // 10) / 2 = 3 in the root, then 3 - 1 = 2 in the child.
  for (size_t i = chain.size(); i-- > 0;) {
    const Node& n = *chain[i];
    Vec3 r = Quat::Inverse(n.localRotation_) * (q - n.localPosition_);
    q = {div(r.x, n.localScale_.x), div(r.y, n.localScale_.y), div(r.z, n.localScale_.z)};
  }
  return q;
}

Vec3 Node::position() const { return WorldValues().translation; }

void Node::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Node::rotation() const { return WorldValues().rotation; }

void Node::SetRotation(Quat q) {
  // Undoing the parent's rotation on the left makes parent rotation * local rotation come out as
  // q.
  SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * q : q);
}

Vec3 Node::lossyScale() const { return WorldValues().scale; }

RectData& Node::AddRect() {
  if (!rect_) {
    rect_ = std::make_unique<RectData>();
    rect_->owner_ = this;
    MarkRect(kRectPlace | kRectResized);
  }
  return *rect_;
}

void Node::MarkRect(uint8_t marks) {
  rectMarks_ |= marks;
  // An inactive node only gathers its marks and is not queued here.
  if (activeInHierarchy_) QueueRectLayout();
}

void Node::QueueRectLayout() {
  // The flag keeps a node from entering the list twice, however many marks it gets.
  if (rectQueued_ || !rectMarks_) return;
  rectQueued_ = true;
  world_->rectsToLayout_.emplace_back(this);
}

Component* Node::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The node link and ownership are set before the world hears of the component, so it is already
  // attached in Register and AfterAdd.
  raw->node_ = this;
  components_.push_back(std::move(c));
  world_->Register(raw);
  world_->AfterAdd(raw);
  return raw;
}

void Node::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  std::vector<Node*> changed;
  RecomputeActive(changed);
  // Under an inactive parent only the node's own flag changes, and the world has nothing to do.
  if (changed.empty()) return;
  if (on)
    world_->Activate(changed);
  else
    world_->Deactivate(changed);
}

void Node::RecomputeActive(std::vector<Node*>& changed) {
  // A node whose state stays the same keeps its subtree's too.
  Walk([&](Node* n) {
    // Reads the parent's new state, so the walk has to reach a parent before its children.
    bool parentActive = n->parent_ ? n->parent_->activeInHierarchy_ : true;
    bool now = n->activeSelf_ && parentActive;
    if (now == n->activeInHierarchy_) return false;
    n->activeInHierarchy_ = now;
    changed.push_back(n);
    return true;
  });
}

}  // namespace tt
