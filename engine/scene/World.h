#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace tt {

/// Engine modules (input, physics, tweens, armatures, rendering) take part in the frame
/// through hooks on these phases; docs/frame.md has the whole order.
enum class Phase { Input, PhysicsStep, Tweens, Armatures, Render, EndOfFrame };

/// A per-world engine service (tween manager, physics, input...), made on first use
/// through World::Get<T>() and destroyed after every scene of the world.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

/// Owns the scenes and steps every component on the main thread, one frame at a time.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world most recently made current (the newest one by default). Engine statics
  /// such as the main camera are looked up through it.
  static World* Current();
  void MakeCurrent();

  const Time& time() const { return time_; }
  /// Grows whenever a node changes parent or a component is added or removed; lets
  /// callers cache lookups up or down the hierarchy.
  uint64_t structureVersion() const { return structureVersion_; }
  void SetFixedDeltaTime(float dt) { time_.fixedDeltaTime = dt; }

  // Scenes.
  Scene* activeScene() const { return activeScene_; }
  Scene* CreateScene(std::string name);
  void SetActiveScene(Scene* s);
  /// Nodes moved here survive scene unloads.
  Scene* persistentScene() const { return persistent_; }
  void DontDestroyOnLoad(Node* n);
  /// Destroys every node of the scene at once (with their OnDisable/OnDestroy).
  void UnloadScene(Scene* s);
  std::vector<Scene*> scenes() const;
  Scene* FindScene(std::string_view name) const;

  /// A new active node, a root of the active scene when `parent` is null.
  Node* CreateNode(std::string name, Node* parent = nullptr);

  /// While a build scope is open, added components wait; closing it runs Awake and
  /// OnEnable on every waiting component whose node is active (as instantiation does).
  class BuildScope {
   public:
    explicit BuildScope(World& w);
    ~BuildScope();

   private:
    World& w_;
  };

  void Destroy(Object* o);
  void DestroyImmediate(Object* o);

  // Lookups among nodes active in the hierarchy.
  /// By name, or by a '/'-separated path from a root.
  Node* Find(std::string_view nameOrPath) const;
  Node* FindWithTag(std::string_view tag) const;
  std::vector<Node*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  /// Every node in every scene, pre-order; `fn` returns false to skip a subtree.
  void WalkAll(const std::function<bool(Node*)>& fn) const;
  /// Rect nodes marked for layout (Node::MarkRect) while active in the hierarchy, in the
  /// order they were marked, so layout finds them without walking the world; destroyed
  /// ones read null. The layout may add to it as it goes, then ends it with
  /// EndRectLayout.
  std::vector<Ref<Node>>& rectsToLayout() { return rectsToLayout_; }
  /// Empties the list; nodes left marked (hidden meanwhile) join again when shown.
  void EndRectLayout();

  /// Steps one frame of `dt` seconds.
  void Step(double dt);

  int AddHook(Phase phase, std::function<void()> fn);
  void RemoveHook(int id);
  /// `fn` hears of every watched node (Node::WatchTransform) whose world transform has
  /// just gone stale. It runs inside the change, so it may only take note.
  int AddTransformListener(std::function<void(Node&)> fn);
  void RemoveTransformListener(int id);

  template <class T>
  T& Get();
  template <class T>
  T* TryGet() const;

  // Used by Component.
  void AddInvoke(Component* c, const std::string& name, float delay, float rate,
                 std::function<void()> fn);
  void CancelInvokes(const Component* c, const std::string* name);
  bool HasInvoke(const Component* c, const std::string* name) const;
  RoutineHandle AddRoutine(Component* c, Routine r);
  void StopRoutines(const Component* c, const RoutineState* only);

 private:
  friend class Node;
  friend class Component;
  void Register(Component* c);
  void Unregister(Component* c);
  void AfterAdd(Component* c);
  void Activate(const std::vector<Node*>& nowActive);
  void Deactivate(const std::vector<Node*>& nowInactive);
  void RunFixedStep();
  void RunStarts();
  void RunInvokes();
  void RunRoutines();
  void RunHooks(Phase p);
  void TransformWentStale(Node& n);
  void RunDestroys();
  void TearDown(Node* n);
  void TearDown(Component* c);
  template <class F>
  void EachLive(F&& f);

  Time time_;
  uint64_t structureVersion_ = 0;
  double fixedAccumulator_ = 0;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistent_ = nullptr;

  std::vector<Component*> registry_;
  size_t registryHoles_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingAwake_;
  int buildDepth_ = 0;
  std::vector<Ref<Object>> destroyQueue_;

  struct Invocation {
    Ref<Component> owner;
    const Component* key;
    std::string name;
    double due;
    float rate;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Invocation> invokes_;

  struct RunningRoutine {
    Ref<Component> owner;
    const Component* key;
    Routine::Handle handle;
    std::shared_ptr<RoutineState> state;
  };
  std::vector<RunningRoutine> routines_;
  bool resuming_ = false;

  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
  std::vector<std::pair<int, std::function<void(Node&)>>> transformListeners_;
  std::vector<Ref<Node>> rectsToLayout_;

  std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
  std::vector<WorldService*> serviceOrder_;
};

template <class T>
T& World::Get() {
  auto it = services_.find(typeid(T));
  if (it != services_.end()) return *static_cast<T*>(it->second.get());
  auto s = std::make_unique<T>(*this);
  T* raw = s.get();
  services_.emplace(typeid(T), std::move(s));
  serviceOrder_.push_back(raw);
  return *raw;
}

template <class T>
T* World::TryGet() const {
  auto it = services_.find(typeid(T));
  return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  WalkAll([&](Node* n) {
    if (found || (!includeInactive && !n->activeInHierarchy())) return false;
    found = n->GetComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  WalkAll([&](Node* n) {
    if (!includeInactive && !n->activeInHierarchy()) return false;
    for (auto* t : n->GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

}  // namespace tt
