/*
 * Turns parsed scene and prefab JSON into nodes and components of a World. A scene is spread over
 * calls: BeginScene queues its roots, Build takes a budget of queued nodes at a time and queues
 * their children, and Finish empties the queue and then runs the deferred work. A prefab instance
 * is built recursively in one go, inside the single queue item that names it. Both ways share one
 * read context, whose current file and path must match the JSON being read, because errors are
 * reported against them. Roots held inactive wait for ActivateRoots.
 */
#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/FieldCodecs.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

// Keeps Push/Pop paired across early returns.
struct PathGuard {
  template <class K>
  PathGuard(ReadContext& cx, const K& key) : cx(cx) {
    cx.Push(key);
  }
  ~PathGuard() { cx.Pop(); }
  ReadContext& cx;
};

// Limits how many prefabs may be open inside one another; a chain of different prefabs this long
// is refused just as a cycle is.
constexpr int kMaxPrefabDepth = 32;
// Far more than any picture needs; a tree thousands deep would overflow the stack of
// every walk over the scene and make each frame recompute long parent chains.
constexpr int kMaxNodeDepth = 256;
// The tray's grid, a canvas's child, is authored at 100; a thing a thousand times its
// drawing's size is a slip of the keyboard, not a look.
constexpr float kLargestScale = 1000;

// A getter and setter pair for one rect property, so that ReadNode can treat the five keys alike.
// A null getter marks an unknown key.
struct RectField {
  Vec2 (RectData::*get)() const = nullptr;
  void (RectData::*set)(Vec2) = nullptr;
};

RectField FindRectField(const std::string& key) {
  if (key == "anchorMin") return {&RectData::anchorMin, &RectData::SetAnchorMin};
  if (key == "anchorMax") return {&RectData::anchorMax, &RectData::SetAnchorMax};
  if (key == "pivot") return {&RectData::pivot, &RectData::SetPivot};
  if (key == "anchoredPosition")
    return {&RectData::anchoredPosition, &RectData::SetAnchoredPosition};
  if (key == "sizeDelta") return {&RectData::sizeDelta, &RectData::SetSizeDelta};
  return {};
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, AssetDatabase* assets)
    : world_(world), assets_(assets), cx_(world, assets) {}

// Only queues the roots; no node exists until Build runs. The queue holds pointers into `file`, so
// that JSON must stay alive and unchanged until the queue is empty. With holdInactive the roots
// are created switched off and their wanted state is noted for ActivateRoots.
void SceneBuilder::BeginScene(const Json& file, const std::string& fileName, Scene& scene,
                              bool holdInactive) {
  scene_ = &scene;
  holdInactive_ = holdInactive;
  auto scope = std::make_shared<PathScope>();
  scope->scene = &scene;
  scope->file = fileName;
  cx_.Resume(scope, "");
  if (!file.is_object()) {
    cx_.Error("a scene file is an object with \"roots\"");
    return;
  }
  for (auto it = file.begin(); it != file.end(); ++it)
    if (it.key() != "roots" && it.key() != "scene") {
      PathGuard g(cx_, it.key());
      cx_.Error("unknown key \"" + it.key() + "\" (a scene file has \"scene\" and \"roots\")");
    }
  auto roots = file.find("roots");
  if (roots == file.end() || !roots->is_array()) {
    cx_.Error("a scene file needs a \"roots\" list");
    return;
  }
  for (size_t i = 0; i < roots->size(); ++i) {
    queue_.push_back({&(*roots)[i], nullptr, true, scope, "/roots/" + std::to_string(i)});
    // Counts the nodes written in the scene file itself: an instance counts as one, plus the
    // children listed beside it, whatever its prefab holds. BuildItem counts the same way, one for
    // each item.
    nodesQueued_ += CountNodes((*roots)[i]);
  }
}

int SceneBuilder::CountNodes(const Json& j, int depth) const {
  int n = 1;
  if (!j.is_object() || depth >= kMaxNodeDepth) return n;
  auto children = j.find("children");
  if (children != j.end() && children->is_array())
    for (auto& c : *children) n += CountNodes(c, depth + 1);
  return n;
}

// Adds the "children" step to the error path itself, so callers ask before they push that key.
// They also ask only for a list with entries, so an empty one at the limit is no error.
bool SceneBuilder::DepthAllowed(int depth) {
  if (depth <= kMaxNodeDepth) return true;
  PathGuard g(cx_, "children");
  cx_.Error("nodes nest more than " + std::to_string(kMaxNodeDepth) +
            " levels deep; these children are left out");
  return false;
}

// Returns true once nothing is left to build. The budget counts queue items, not nodes: an
// instance of a large prefab uses up one, and so does an item dropped because its parent is gone.
bool SceneBuilder::Build(int budget) {
  while (!queue_.empty() && budget-- > 0) {
    Item item = std::move(queue_.front());
    queue_.pop_front();
    if (!item.isRoot && !item.parent) continue;  // the parent failed or was destroyed
    // Neighbouring items may come from different places in the file, so each one restores its own
    // scope and path before anything can report an error.
    cx_.Resume(item.scope, item.jsonPath);
    if (Node* n = BuildItem(item))
      QueueChildren(*item.json, *n, item.scope, item.jsonPath, item.depth + 1);
  }
  return queue_.empty();
}

// Children go to the back of the queue, so the tree is built level by level with each parent made
// before its children and siblings kept in file order. The first child of the third root gets the
// path "/roots/2/children/0". The parent is held by a Ref, since it may be destroyed between two
// calls of Build.
void SceneBuilder::QueueChildren(const Json& j, Node& n, const std::shared_ptr<PathScope>& scope,
                                 const std::string& jsonPath, int depth) {
  auto children = j.find("children");
  if (children == j.end() || (children->is_array() && !children->empty() && !DepthAllowed(depth)))
    return;
  if (!children->is_array()) {
    PathGuard g(cx_, "children");
    cx_.Error("\"children\" must be a list of nodes");
    return;
  }
  for (size_t i = 0; i < children->size(); ++i)
    queue_.push_back({&(*children)[i], Ref<Node>(&n), false, scope,
                      jsonPath + "/children/" + std::to_string(i), depth});
}

Node* SceneBuilder::BuildItem(const Item& item) {
  const Json& j = *item.json;
  ++nodesBuilt_;
  if (!j.is_object()) {
    cx_.Error("a node is an object, got " + codec::JsonKind(j));
    return nullptr;
  }
  if (j.contains("prefab")) return Instance(j, item.parent.get(), item.isRoot);
  Node* n = MakeNode(j, item.parent.get(), item.isRoot);
  ReadNode(j, *n, false);
  return n;
}

Node* SceneBuilder::MakeNode(const Json& j, Node* parent, bool isRoot) {
  std::string name;
  auto nameIt = j.find("name");
  if (nameIt != j.end() && nameIt->is_string())
    name = nameIt->get<std::string>();
  else if (!j.contains("prefab"))
    cx_.Error("a node needs a \"name\" string");
  Node* n;
  if (isRoot && scene_) {
    // A node made without a parent lands in the active scene, so the target scene is made active
    // just for this call and the previous one is put back.
    Scene* previous = world_.activeScene();
    world_.SetActiveScene(scene_);
    n = world_.CreateNode(std::move(name));
    world_.SetActiveScene(previous);
    if (holdInactive_) {
      // The wanted state starts as true, the default for a node without an "active" key; ReadNode
      // changes this entry when it meets one.
      heldRoots_.emplace_back(n, true);
      n->SetActive(false);
    }
  } else {
    n = world_.CreateNode(std::move(name), parent);
  }
  return n;
}

// Applies the keys of one node object to an existing node. It serves fresh nodes, the keys written
// beside "prefab" on an instance, and single override keys, so each value starts from what the
// node has now and absent keys change nothing. A bad key is reported and the rest are still read.
void SceneBuilder::ReadNode(const Json& j, Node& n, bool isInstance) {
  Vec3 euler = n.localEulerAngles();
  bool rotated = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    PathGuard g(cx_, key);
    if (key == "name") {
      if (v.is_string())
        n.SetName(v.get<std::string>());
      else
        cx_.Error("expected a string, got " + codec::JsonKind(v));
    } else if (key == "tag") {
      std::string tag = n.tag();
      Codec<std::string>::Read(v, tag, cx_);
      n.SetTag(tag);
    } else if (key == "layer") {
      int layer = n.layer();
      Codec<int>::Read(v, layer, cx_);
      if (layer < 0 || layer > 31)
        cx_.Error("a layer is 0 to 31");
      else
        n.SetLayer(layer);
    } else if (key == "active") {
      bool on = n.activeSelf();
      Codec<bool>::Read(v, on, cx_);
      // A held root must stay switched off while the scene is being built, so its "active" value
      // goes into the held entry instead of to the node.
      auto held = std::find_if(heldRoots_.begin(), heldRoots_.end(),
                               [&](auto& h) { return h.first.get() == &n; });
      if (held != heldRoots_.end())
        held->second = on;
      else
        n.SetActive(on);
    } else if (key == "position") {
      Vec3 p = n.localPosition();
      Codec<Vec3>::Read(v, p, cx_);
      n.SetLocalPosition(p);
    } else if (key == "rotation") {
      Codec<Vec3>::Read(v, euler, cx_);
      rotated = true;
    } else if (key == "scale") {
      Vec3 s = n.localScale();
      Codec<Vec3>::Read(v, s, cx_);
      // Checks the largest size on any axis regardless of sign, so mirrored scales pass: (-2, 1,
      // 1) is set, while (1, -1500, 1) is reported and the node keeps its old scale.
      if (std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) > kLargestScale)
        cx_.Error("a scale is at most " + std::to_string(static_cast<int>(kLargestScale)) +
                  " either way");
      else
        n.SetLocalScale(s);
    } else if (key == "rect") {
      // An instance or an override may reach a node that already has a rect; that one is edited,
      // and properties the file does not name keep their values.
      RectData& r = n.rect() ? *n.rect() : n.AddRect();
      if (!v.is_object()) {
        cx_.Error("expected a rect object, got " + codec::JsonKind(v));
        continue;
      }
      for (auto f = v.begin(); f != v.end(); ++f) {
        PathGuard fg(cx_, f.key());
        RectField field = FindRectField(f.key());
        if (!field.get) {
          cx_.Error("unknown rect key \"" + f.key() + "\"");
          continue;
        }
        Vec2 value = (r.*field.get)();
        Codec<Vec2>::Read(f.value(), value, cx_);
        (r.*field.set)(value);
      }
    } else if (key == "components") {
      ReadComponents(v, n);
    } else if (key == "children" || (isInstance && (key == "prefab" || key == "overrides"))) {
      // Built by the caller.
    } else {
      cx_.Error("unknown node key \"" + key + "\"");
    }
  }
  // Set only when a "rotation" key was read, so other nodes keep their rotation without a round
  // trip through Euler angles.
  if (rotated) n.SetLocalEulerAngles(euler);
}

// Each entry adds a new component, on an instance too, where it joins those from the prefab.
// Changing a component the prefab already has is the job of "overrides".
void SceneBuilder::ReadComponents(const Json& list, Node& n) {
  if (!list.is_array()) {
    cx_.Error("\"components\" must be a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    PathGuard g(cx_, i);
    const Json& c = list[i];
    auto type = c.is_object() ? c.find("type") : c.end();
    if (!c.is_object() || type == c.end() || !type->is_string()) {
      cx_.Error("a component is an object with a \"type\" string");
      continue;
    }
    const TypeInfo* info = TypeRegistry::Find(type->get_ref<const std::string&>());
    // A registered type without an add function cannot be put on a node by a file and is reported
    // like an unknown name.
    if (!info || !info->add) {
      PathGuard tg(cx_, "type");
      cx_.Error("unknown component type \"" + type->get<std::string>() + "\"");
      continue;
    }
    Component* added = info->add(n);
    for (auto it = c.begin(); it != c.end(); ++it) {
      PathGuard kg(cx_, it.key());
      if (it.key() == "type") continue;
      if (it.key() == "enabled") {
        bool on = true;
        Codec<bool>::Read(it.value(), on, cx_);
        added->SetEnabled(on);
      } else if (it.key() == "fields") {
        ReadComponentFields(it.value(), *added);
      } else {
        cx_.Error("unknown component key \"" + it.key() + "\" (type, enabled, fields)");
      }
    }
  }
}

void SceneBuilder::ReadComponentFields(const Json& fields, Component& c) {
  const TypeInfo* info = TypeRegistry::Of(c);
  if (!fields.is_object()) {
    cx_.Error("\"fields\" must be an object of field names");
    return;
  }
  // The field readers take an untyped pointer, so it has to come from the type's own cast; the
  // address of the Component base need not be that of the whole object.
  void* object = info->cast(&c);
  // In the order the type declares its fields, so a setter sees the fields before it.
  for (auto& f : info->fields) {
    auto it = fields.find(f.name);
    if (it == fields.end()) continue;
    PathGuard g(cx_, it.key());
    // Names the component and field for the length of this one read and is cleared straight after,
    // so that later reads are not tied to this field.
    cx_.SetOwner(&c, f.name);
    f.read(object, it.value(), cx_);
    cx_.SetOwner(nullptr, {});
  }
  // The loop above visits only declared fields, so misspelt names would pass unnoticed without
  // this second look at the file's own keys.
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (!info->FindField(it.key())) {
      PathGuard g(cx_, it.key());
      cx_.Error(info->name + " has no field \"" + it.key() + "\"");
    }
}

// Builds the prefab's tree first, with errors reported against the prefab's file, then returns to
// the outer file and lays the instance's own keys and its overrides on top, so these win over the
// prefab's values. Children written beside "prefab" are left to the caller, which adds them under
// the returned root. Returns null when no root could be made.
Node* SceneBuilder::Instance(const Json& j, Node* parent, bool isRoot) {
  auto prefab = LoadInstancePrefab(j["prefab"]);
  if (!prefab) return nullptr;
  const std::string& name = prefab->name;
  prefabStack_.push_back(name);
  Node* root = nullptr;
  auto scope = std::make_shared<PathScope>();
  scope->file = prefab->file;
  auto frame = cx_.EnterFile(scope);
  const Json& file = prefab->json;
  auto rootJson = file.is_object() ? file.find("root") : file.end();
  if (rootJson == file.end() || !rootJson->is_object()) {
    cx_.Error("a prefab file needs a \"root\" node");
  } else {
    for (auto it = file.begin(); it != file.end(); ++it)
      if (it.key() != "root" && it.key() != "prefab") {
        PathGuard kg(cx_, it.key());
        cx_.Error("unknown key \"" + it.key() + "\" (a prefab file has \"prefab\" and \"root\")");
      }
    PathGuard rg(cx_, "root");
    root = BuildTreeIn(*rootJson, parent, isRoot, scope);
  }
  // Must come before the instance's keys are read, since those belong to the outer file and its
  // path.
  cx_.LeaveFile(std::move(frame));
  prefabStack_.pop_back();
  if (!root) return nullptr;
  ReadNode(j, *root, true);
  if (auto overrides = j.find("overrides"); overrides != j.end()) {
    PathGuard og(cx_, "overrides");
    ApplyOverrides(*overrides, *root);
  }
  return root;
}

std::shared_ptr<Prefab> SceneBuilder::LoadInstancePrefab(const Json& nameJson) {
  PathGuard g(cx_, "prefab");
  if (!nameJson.is_string()) {
    cx_.Error("\"prefab\" must be a prefab name");
    return nullptr;
  }
  const std::string& name = nameJson.get_ref<const std::string&>();
  // The stack holds the prefabs being built right now, so using one prefab twice side by side is
  // fine. If A holds B and B names A again, the stack is A, B and the second A is refused before
  // it can recurse without end.
  if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end() ||
      prefabStack_.size() >= kMaxPrefabDepth) {
    cx_.Error("the prefab \"" + name + "\" contains itself");
    return nullptr;
  }
  if (!assets_) {
    cx_.Error("no asset database to load the prefab \"" + name + "\" from");
    return nullptr;
  }
  bool found = false;
  auto prefab = assets_->TryLoad<Prefab>(name, found);
  if (!prefab) {
    cx_.Error("prefab not found: \"" + name + "\"");
    return nullptr;
  }
  // The builder keeps its own share, so the parsed JSON outlives this call even if the database
  // lets go of it.
  keepAlive_.push_back(prefab);
  return prefab;
}

// Builds a whole subtree at once, depth first, without the queue. A child that fails is reported
// and its siblings are still built.
Node* SceneBuilder::BuildTreeIn(const Json& j, Node* parent, bool isRoot,
                                const std::shared_ptr<PathScope>& scope, int depth) {
  if (!j.is_object()) {
    cx_.Error("a node is an object, got " + codec::JsonKind(j));
    return nullptr;
  }
  Node* n;
  if (j.contains("prefab")) {
    n = Instance(j, parent, isRoot);
  } else {
    n = MakeNode(j, parent, isRoot);
    // Recorded before ReadNode, so the scope already knows its root while the components' fields
    // are read. Later nodes of the same scope find it set and leave it alone.
    if (!scope->root) scope->root = n;
    ReadNode(j, *n, false);
  }
  if (!n) return nullptr;
  // Covers a tree whose top node is itself an instance: Instance fills a scope of its own, so this
  // one learns its root only now.
  if (!scope->root) scope->root = n;
  auto children = j.find("children");
  if (children == j.end()) return n;
  // Asked before the guard below, because DepthAllowed pushes "children" itself and the path would
  // otherwise name it twice.
  if (children->is_array() && !children->empty() && !DepthAllowed(depth + 1)) return n;
  PathGuard g(cx_, "children");
  if (!children->is_array()) {
    cx_.Error("\"children\" must be a list of nodes");
    return n;
  }
  for (size_t i = 0; i < children->size(); ++i) {
    PathGuard cg(cx_, i);
    BuildTreeIn((*children)[i], n, false, scope, depth + 1);
  }
  return n;
}

// Changes nodes inside a finished instance. An entry without a path, or with ".", means the
// instance's root. Here "components" is an object from type name to fields that edits existing
// components, unlike the list in a node, which adds new ones.
void SceneBuilder::ApplyOverrides(const Json& list, Node& instanceRoot) {
  if (!list.is_array()) {
    cx_.Error("\"overrides\" must be a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    PathGuard g(cx_, i);
    const Json& o = list[i];
    if (!o.is_object()) {
      cx_.Error("an override is an object with a \"path\"");
      continue;
    }
    std::string path;
    if (auto p = o.find("path"); p != o.end() && p->is_string()) path = p->get<std::string>();
    Node* target = path.empty() || path == "." ? &instanceRoot : instanceRoot.Find(path);
    if (!target) {
      PathGuard pg(cx_, "path");
      cx_.Error("no node at the path \"" + path + "\" in the instance");
      continue;
    }
    for (auto it = o.begin(); it != o.end(); ++it) {
      const std::string& key = it.key();
      if (key == "path") continue;
      PathGuard kg(cx_, key);
      if (key == "components") {
        if (!it->is_object()) {
          cx_.Error("override \"components\" is an object of type names to fields");
          continue;
        }
        for (auto c = it->begin(); c != it->end(); ++c) {
          PathGuard cg(cx_, c.key());
          const TypeInfo* info = TypeRegistry::Find(c.key());
          Component* found = nullptr;
          if (info)
            for (auto& comp : target->components())
              if (info->cast(comp.get())) {
                found = comp.get();
                break;
              }
          if (!found)
            cx_.Error("the node \"" + target->name() + "\" has no " + c.key());
          else
            ReadComponentFields(c.value(), *found);
        }
      } else if (key == "children" || key == "prefab" || key == "overrides") {
        cx_.Error("an override cannot change \"" + key + "\"");
      } else {
        // Wraps the key in a node object of its own so that ReadNode applies it by the usual
        // rules: "position" beside a path becomes an object holding just "position".
        Json single = Json::object();
        single[key] = it.value();
        cx_.Pop();  // ReadNode pushes the key itself
        ReadNode(single, *target, false);
        // Puts back the step popped above, which the guard will pop again when it goes out of
        // scope.
        cx_.Push(key);
      }
    }
  }
}

// Wraps the prefab in a made-up instance node, so it goes through the same checks as one named in
// a file. It is loaded again by name, which needs an asset database. The local JSON may go on
// return because Instance queues nothing.
Node* SceneBuilder::BuildPrefab(const Prefab& prefab, Node* parent) {
  Json instance = {{"prefab", prefab.name}};
  auto scope = std::make_shared<PathScope>();
  scope->file = prefab.file;
  cx_.Resume(scope, "");
  return Instance(instance, parent, parent == nullptr);
}

// The tree stands complete on return, but its deferred work still waits for Finish.
Node* SceneBuilder::BuildTree(const Json& node, const std::string& fileName, Node* parent) {
  auto scope = std::make_shared<PathScope>();
  scope->file = fileName;
  cx_.Resume(scope, "");
  return BuildTreeIn(node, parent, parent == nullptr, scope);
}

void SceneBuilder::Finish() {
  Build(std::numeric_limits<int>::max());
  // Runs after the queue is empty, so deferred work can count on the nodes of the whole scene
  // being there.
  cx_.RunDeferred();
}

// Lists the held roots that ActivateRoots will switch on, so it has to be asked first: that call
// empties the list.
std::vector<Node*> SceneBuilder::RootsToShow() const {
  std::vector<Node*> out;
  for (const auto& [node, on] : heldRoots_)
    if (Node* n = node.get(); n && on) out.push_back(n);
  return out;
}

void SceneBuilder::ActivateRoots() {
  // Switching a node on can run component code, so the list is moved out first and the loop does
  // not walk a member that such code might change. Roots destroyed in the meantime are skipped.
  auto held = std::move(heldRoots_);
  heldRoots_.clear();
  for (auto& [node, on] : held)
    if (Node* n = node.get()) n->SetActive(on);
}

}  // namespace tt
