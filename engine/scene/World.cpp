/*
 * Runs the game world: it owns the scenes and their node trees, keeps a registry of components and
 * sends them their lifecycle calls. Step drives a frame in a fixed order, from input hooks and
 * fixed steps through starts, updates, invokes and routines to rendering and the queued destroys.
 * Callbacks may add, stop or destroy things in the middle of a walk, so the frame loops go by
 * index up to a count taken beforehand, and removed entries are marked first and swept later.
 * Objects are held through Ref, which reads null once its object is gone.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tt {
namespace {
// Worlds made current, newest last; a world leaving hands "current" back to the one before,
// so a short-lived scratch world (a loader's, a validator's) never leaves it dangling.
std::vector<World*>& CurrentStack() {
  static std::vector<World*> stack;
  return stack;
}
// Mirrors the top of CurrentStack(), so it must be reassigned whenever that stack changes.
World* g_current = nullptr;
// Longest stretch of game time one frame may cover with fixed steps.
constexpr double kMaxFixedCatchUp = 1.0 / 3.0;
}  // namespace

namespace detail {
// Reads 0 when no world is current. Routine waits take their deadlines from here, so they count in
// the world that is current when the wait begins.
int CurrentFrame() { return g_current ? g_current->time().frameCount : 0; }
double CurrentTime() { return g_current ? g_current->time().time : 0; }
}  // namespace detail

World::World() {
  persistent_ = CreateScene("DontDestroyOnLoad");
  activeScene_ = CreateScene("Untitled");
  MakeCurrent();
}

World::~World() {
  // Nodes go first, so OnDisable and OnDestroy still find the services in place. Emptiness is
  // tested again after each teardown, which also covers roots that those callbacks create.
  for (auto& s : scenes_)
    while (!s->roots_.empty()) TearDown(s->roots_.back().get());
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
  // Services are freed one by one from the last in serviceOrder_ to the first, so a later one can
  // still use an earlier one in its destructor.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    auto found = std::find_if(services_.begin(), services_.end(),
                              [&](auto& kv) { return kv.second.get() == *it; });
    if (found != services_.end()) services_.erase(found);
  }
  std::erase(CurrentStack(), this);
  g_current = CurrentStack().empty() ? nullptr : CurrentStack().back();
}

World* World::Current() { return g_current; }

void World::MakeCurrent() {
  // Erasing first keeps a world in the stack only once; making it current again just moves it to
  // the top.
  std::erase(CurrentStack(), this);
  CurrentStack().push_back(this);
  g_current = this;
}

Scene* World::CreateScene(std::string name) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(this, std::move(name))));
  return scenes_.back().get();
}

void World::SetActiveScene(Scene* s) {
  // Refusing null keeps activeScene_ usable for CreateNode, which puts new roots there without a
  // check.
  if (s && s != persistent_) activeScene_ = s;
}

void World::DontDestroyOnLoad(Node* n) {
  if (!n) return;
  // Works on the root, so passing a child moves the whole tree it hangs in.
  Node* r = n->root();
  if (r->scene_ == persistent_) return;
  auto self = r->DetachFromOwner();
  r->scene_ = persistent_;
  persistent_->roots_.push_back(std::move(self));
}

void World::UnloadScene(Scene* s) {
  if (!s || s == persistent_) return;
  while (!s->roots_.empty()) TearDown(s->roots_.back().get());
  s->loaded_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; });
  // Keeps the scene alive to the end of the function, after its entry has left the list.
  std::unique_ptr<Scene> keep = std::move(*it);
  scenes_.erase(it);
  if (activeScene_ == s) {
    activeScene_ = nullptr;
    // The last match wins: the most recently created scene other than the persistent one takes
    // over, and a new one is made when none is left.
    for (auto& other : scenes_)
      if (other.get() != persistent_) activeScene_ = other.get();
    if (!activeScene_) activeScene_ = CreateScene("Untitled");
  }
}

std::vector<Scene*> World::scenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene* World::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

Node* World::CreateNode(std::string name, Node* parent) {
  auto n = std::unique_ptr<Node>(new Node(this, std::move(name)));
  Node* raw = n.get();
  if (parent) {
    // Takes over the parent's visibility, so a node made under a hidden parent starts hidden.
    // scene_ stays null here because only roots carry it.
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(n));
  } else {
    raw->scene_ = activeScene_;
    activeScene_->roots_.push_back(std::move(n));
  }
  return raw;
}

World::BuildScope::BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }

World::BuildScope::~BuildScope() {
  if (--w_.buildDepth_ > 0) return;
  // Only the outermost scope gets here. With the depth at 0, a component added by one of these
  // Awake calls goes through AfterAdd at once instead of joining the list.
  auto waiting = std::move(w_.pendingAwake_);
  w_.pendingAwake_.clear();
  for (auto& ref : waiting)
    if (Component* c = ref.get()) w_.AfterAdd(c);
}

void World::Register(Component* c) {
  ++structureVersion_;
  c->registryIndex_ = static_cast<int>(registry_.size());
  registry_.push_back(c);
}

void World::Unregister(Component* c) {
  ++structureVersion_;
  if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(registry_.size()) &&
      registry_[c->registryIndex_] == c) {
    // Leaves a hole instead of erasing: EachLive may be walking the registry by index, and the
    // registryIndex_ of other components must stay valid. Step closes the holes later.
    registry_[c->registryIndex_] = nullptr;
    ++registryHoles_;
  }
  c->registryIndex_ = -1;
}

// Sends Awake, then OnEnable, and queues Start. Inside a BuildScope the component only waits in
// pendingAwake_; on a hidden node it stays asleep until Activate. Awake may destroy, disable or
// hide the component, hence the second round of checks.
void World::AfterAdd(Component* c) {
  if (buildDepth_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  if (c->awoken_ || !c->node_->activeInHierarchy_) return;
  Ref<Component> ref(c);
  c->awoken_ = true;
  c->Awake();
  if (ref && c->enabled_ && c->node_->activeInHierarchy_ && !c->destroyed_) {
    c->OnEnable();
    if (ref && !c->started_) pendingStart_.push_back(ref);
  }
}

void World::Activate(const std::vector<Node*>& nodes) {
  // Callbacks below can destroy nodes or hide them again, so both levels walk copies made of Refs
  // and test the state again before each call.
  std::vector<Ref<Node>> refs(nodes.begin(), nodes.end());
  for (auto& nref : refs) {
    Node* n = nref.get();
    if (!n || !n->activeInHierarchy_) continue;
    n->QueueRectLayout();
    std::vector<Ref<Component>> comps;
    for (auto& c : n->components_) comps.emplace_back(c.get());
    for (auto& cref : comps) {
      Component* c = cref.get();
      if (!c || c->destroyed_ || !n->activeInHierarchy_) continue;
      if (!c->awoken_) {
        if (buildDepth_ > 0) continue;  // the build scope wakes it
        c->awoken_ = true;
        c->Awake();
        if (!cref) continue;
      }
      if (c->enabled_ && n->activeInHierarchy_) {
        c->OnEnable();
        // A component hidden and shown again before its Start can be queued twice; RunStarts skips
        // the second entry because started_ is set by then.
        if (cref && !c->started_) pendingStart_.push_back(cref);
      }
    }
  }
}

void World::Deactivate(const std::vector<Node*>& nodes) {
  std::vector<Ref<Node>> refs(nodes.begin(), nodes.end());
  for (auto& nref : refs) {
    Node* n = nref.get();
    if (!n) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : n->components_) comps.emplace_back(c.get());
    for (auto& cref : comps) {
      Component* c = cref.get();
      if (!c) continue;
      // Hiding stops routines for good but leaves invokes pending: RunInvokes does not look at
      // visibility, so they still fire on a hidden component.
      StopRoutines(c, nullptr);
      if (c->awoken_ && c->enabled_ && !c->destroyed_) c->OnDisable();
    }
  }
}

// Only flags and queues the object; RunDestroys frees it in Step, after the Render hooks. Until
// then a component still gets its updates, since EachLive tests destroyed_ and not
// destroyPending_.
void World::Destroy(Object* o) {
  if (!o) {
    Log::Error("Destroy: the object is null or already destroyed");
    return;
  }
  if (auto* n = dynamic_cast<Node*>(o)) {
    if (n->destroyPending_ || n->dead_) {
      Log::Error("Destroy: \"", n->Path(), "\" is already being destroyed");
      return;
    }
    n->destroyPending_ = true;
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    if (c->destroyPending_ || c->destroyed_) {
      Log::Error("Destroy: a component of \"", c->node_->Path(), "\" is already being destroyed");
      return;
    }
    c->destroyPending_ = true;
  }
  destroyQueue_.emplace_back(o);
}

void World::DestroyImmediate(Object* o) {
  if (!o) {
    Log::Error("DestroyImmediate: the object is null or already destroyed");
    return;
  }
  if (auto* n = dynamic_cast<Node*>(o))
    TearDown(n);
  else if (auto* c = dynamic_cast<Component*>(o))
    TearDown(c);
}

// Marks the whole subtree dead before any callback, so a nested teardown of this node or a
// descendant returns at once instead of freeing it twice. The OnDisable pass finishes before the
// first OnDestroy; components that never woke get neither.
void World::TearDown(Node* n) {
  if (n->dead_) return;
  Ref<Node> ref(n);
  std::vector<Node*> subtree;
  n->Walk([&](Node* x) {
    x->dead_ = true;
    subtree.push_back(x);
    return true;
  });
  std::vector<Ref<Component>> comps;
  for (Node* x : subtree)
    for (auto& c : x->components_) comps.emplace_back(c.get());
  for (auto& cref : comps) {
    Component* c = cref.get();
    if (!c) continue;
    StopRoutines(c, nullptr);
    CancelInvokes(c, nullptr);
    if (c->awoken_ && c->enabled_ && !c->destroyed_ && c->node_->activeInHierarchy_) c->OnDisable();
  }
  for (auto& cref : comps) {
    Component* c = cref.get();
    if (!c) continue;
    if (c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
  }
  // A callback may have torn down an ancestor, which frees this subtree as well.
  if (!ref) return;
  for (auto& cref : comps)
    if (Component* c = cref.get()) {
      // OnDisable or OnDestroy may have started new routines or invokes, so both are stopped
      // again.
      StopRoutines(c, nullptr);
      CancelInvokes(c, nullptr);
      Unregister(c);
    }
  std::unique_ptr<Node> owned = n->DetachFromOwner();
  // `owned` going out of scope frees the whole subtree; every handle reads null after.
}

void World::TearDown(Component* c) {
  if (c->destroyed_ && c->registryIndex_ < 0) return;
  Ref<Component> ref(c);
  StopRoutines(c, nullptr);
  CancelInvokes(c, nullptr);
  if (c->awoken_ && c->enabled_ && !c->destroyed_ && c->node_->activeInHierarchy_) c->OnDisable();
  if (ref && c->awoken_ && !c->destroyed_) {
    c->destroyed_ = true;
    c->OnDestroy();
  }
  if (!ref) return;
  Unregister(c);
  auto& list = c->node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

Node* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "/box/zui" the leading slash is gone by now, so rootName is "box" and rest is "zui".
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (auto& s : scenes_)
      for (auto& r : s->roots_) {
        if (r->name_ != rootName || !r->activeInHierarchy_) continue;
        Node* found = r->Find(rest);
        // Node::Find also returns hidden nodes, so visibility is tested here; a miss moves on to
        // the next root of the same name.
        if (found && found->activeInHierarchy_) return found;
      }
    return nullptr;
  }
  Node* found = nullptr;
  WalkAll([&](Node* n) {
    // Returning false only skips a subtree, so after a match the remaining siblings and roots are
    // still offered and turned away here. Skipping a hidden node loses nothing, as its descendants
    // are hidden too.
    if (found || !n->activeInHierarchy_) return false;
    if (n->name_ == nameOrPath) found = n;
    return !found;
  });
  return found;
}

Node* World::FindWithTag(std::string_view tag) const {
  Node* found = nullptr;
  WalkAll([&](Node* n) {
    if (found || !n->activeInHierarchy_) return false;
    if (n->tag_ == tag) found = n;
    return !found;
  });
  return found;
}

std::vector<Node*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<Node*> out;
  WalkAll([&](Node* n) {
    if (!n->activeInHierarchy_) return false;
    if (n->tag_ == tag) out.push_back(n);
    return true;
  });
  return out;
}

void World::WalkAll(const std::function<bool(Node*)>& fn) const {
  for (auto& s : scenes_)
    for (size_t i = 0; i < s->roots_.size(); ++i) s->roots_[i]->Walk(fn);
}

template <class F>
void World::EachLive(F&& f) {
  // Components registered during the walk lie beyond n and wait for the next one. Indexing stays
  // valid even if the registry reallocates.
  size_t n = registry_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = registry_[i];
    if (c && c->started_ && c->enabled_ && c->node_->activeInHierarchy_ && !c->destroyed_) f(c);
  }
}

void World::Step(double dt) {
  if (dt < 0) dt = 0;
  time_.frameCount++;
  time_.unscaledDeltaTime = static_cast<float>(dt);
  time_.deltaTime = static_cast<float>(dt);
  time_.time += dt;

  RunHooks(Phase::Input);

  // With a fixed step of 0.02, a frame of 0.05 from an empty accumulator takes two steps and
  // carries 0.01 over. A frame of 0.5 is cut to 1/3 and takes 16 steps; the time cut off is never
  // simulated.
  fixedAccumulator_ = std::min(fixedAccumulator_ + dt, kMaxFixedCatchUp);
  const double fixed = time_.fixedDeltaTime;
  // The tolerance lets a frame of exactly the fixed step (in float) take one step.
  while (fixed > 0 && fixedAccumulator_ + 1e-7 >= fixed) {
    fixedAccumulator_ -= fixed;
    RunFixedStep();
  }

  // Starts come after the fixed steps, so a component starting now gets Update in this frame but
  // its first FixedUpdate in a later one.
  RunStarts();
  EachLive([](Component* c) { c->Update(); });
  RunInvokes();
  RunRoutines();
  RunHooks(Phase::Tweens);
  RunHooks(Phase::Armatures);
  EachLive([](Component* c) { c->LateUpdate(); });
  RunHooks(Phase::Render);
  RunDestroys();
  RunHooks(Phase::EndOfFrame);

  // Compacts only when more than 64 holes fill over a quarter of the registry: 65 holes in 200
  // slots qualify, 65 in 300 do not. No walk is in progress here, so the indices can be
  // renumbered.
  if (registryHoles_ > 64 && registryHoles_ * 4 > registry_.size()) {
    std::erase(registry_, nullptr);
    for (size_t i = 0; i < registry_.size(); ++i)
      registry_[i]->registryIndex_ = static_cast<int>(i);
    registryHoles_ = 0;
  }
}

void World::RunFixedStep() {
  time_.inFixedStep = true;
  time_.fixedTime += time_.fixedDeltaTime;
  time_.deltaTime = time_.fixedDeltaTime;
  EachLive([](Component* c) { c->FixedUpdate(); });
  RunHooks(Phase::PhysicsStep);
  time_.deltaTime = time_.unscaledDeltaTime;
  time_.inFixedStep = false;
}

void World::RunStarts() {
  // Entries that are hidden or disabled by now are dropped; for a hidden one, Activate queues it
  // again. Components added by a Start call land in the emptied list and wait for the next Step.
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c || c->started_ || !c->awoken_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
}

void World::AddInvoke(Component* c, const std::string& name, float delay, float rate,
                      std::function<void()> fn) {
  if (delay < 0) delay = 0;
  // The plain pointer is the key for matching, while the Ref tells whether the component is still
  // alive. A negative rate means the call fires once.
  invokes_.push_back({Ref<Component>(c), c, name, time_.time + delay, rate, std::move(fn)});
}

void World::CancelInvokes(const Component* c, const std::string* name) {
  for (auto& i : invokes_)
    if (i.key == c && (!name || i.name == *name)) i.cancelled = true;
}

bool World::HasInvoke(const Component* c, const std::string* name) const {
  for (auto& i : invokes_)
    if (!i.cancelled && i.key == c && i.owner && (!name || i.name == *name)) return true;
  return false;
}

void World::RunInvokes() {
  const double now = time_.time + 1e-9;
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    if (!invokes_[i].owner) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].due > now) continue;
    // Copied because the call may add invokes, and the vector could then reallocate under the
    // stored function.
    auto fn = invokes_[i].fn;
    if (invokes_[i].rate >= 0)
      invokes_[i].due += std::max(invokes_[i].rate, 1e-4f);
    else
      invokes_[i].cancelled = true;
    if (fn) fn();
  }
  std::erase_if(invokes_, [](const Invocation& i) { return i.cancelled; });
}

RoutineHandle World::AddRoutine(Component* c, Routine r) {
  Routine::Handle h = r.Release();
  if (!h) return {};
  auto state = h.promise().state;
  // Listed before the first resume, so a stop issued from inside the routine already finds it.
  routines_.push_back({Ref<Component>(c), c, h, state});
  h.resume();
  if (h.done()) state->done = true;
  return RoutineHandle(state);
}

void World::StopRoutines(const Component* c, const RoutineState* only) {
  // Only marks the state, because the routine may be the one running now; RunRoutines destroys the
  // frame afterwards. A null `only` stops all routines of the component.
  for (auto& r : routines_)
    if (r.key == c && (!only || r.state.get() == only)) r.state->stopped = true;
}

void World::RunRoutines() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Routine::Handle h = routines_[i].handle;
    auto state = routines_[i].state;
    if (state->done || state->stopped) continue;
    if (!routines_[i].owner) {
      state->stopped = true;
      continue;
    }
    auto& w = state->wait;
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::Frames:
        ready = time_.frameCount >= w.resumeFrame;
        break;
      case RoutineWait::Kind::Seconds:
        ready = time_.time + 1e-9 >= w.resumeTime;
        break;
      case RoutineWait::Kind::Until:
        ready = !w.until || w.until();
        break;
    }
    if (!ready) continue;
    h.resume();
    if (h.done()) state->done = true;
  }
  // A routine suspends at its end instead of freeing itself, so finished and stopped frames are
  // both destroyed here, once the resume loop is over.
  for (auto& r : routines_)
    if (r.state->done || r.state->stopped) {
      r.handle.destroy();
      r.handle = nullptr;
    }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

int World::AddHook(Phase phase, std::function<void()> fn) {
  int id = nextHook_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void World::RemoveHook(int id) {
  // Blanks the function instead of erasing the entry, since RunHooks may be walking the list; it
  // sweeps blanked hooks when done.
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

int World::AddTransformListener(std::function<void(Node&)> fn) {
  int id = nextHook_++;
  transformListeners_.emplace_back(id, std::move(fn));
  return id;
}

void World::RemoveTransformListener(int id) {
  std::erase_if(transformListeners_, [id](const auto& l) { return l.first == id; });
}

void World::EndRectLayout() {
  // The flag and the list must be cleared together; nodes destroyed since they were queued read
  // null and are passed over.
  for (const Ref<Node>& n : rectsToLayout_)
    if (n) n->rectQueued_ = false;
  rectsToLayout_.clear();
}

void World::TransformWentStale(Node& n) {
  // The list is walked directly, so a listener must not add or remove listeners while it is being
  // called.
  for (auto& [id, fn] : transformListeners_) fn(n);
}

void World::RunHooks(Phase p) {
  size_t n = hooks_.size();
  for (size_t i = 0; i < n; ++i)
    if (hooks_[i].phase == p && hooks_[i].fn) {
      // Copied so that a hook can remove itself or add others while it runs. Hooks of one phase
      // run in the order they were added.
      auto fn = hooks_[i].fn;
      fn();
    }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void World::RunDestroys() {
  // Loops until the queue stays empty, so objects destroyed from OnDestroy go in the same frame. A
  // child queued along with its parent may read null by its turn.
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : batch)
      if (Object* o = ref.get()) DestroyImmediate(o);
  }
}

}  // namespace tt
