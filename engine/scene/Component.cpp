/*
 * Implements a component's enabled state, delayed calls and coroutines, handing the scheduling to
 * the world of its node. Without a node a component has no world, an empty name and counts as
 * inactive, while the scheduling calls need a node. The free destroy functions look up the world
 * from the object itself.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace tt {

Component::~Component() = default;

World* Component::world() const { return node_ ? node_->world() : nullptr; }

const std::string& Component::name() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  return node_ ? node_->name() : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && node_ && node_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before waking, after destruction or under an inactive node, only the flag changes and no
  // callback runs.
  if (!awoken_ || destroyed_ || !node_->activeInHierarchy()) return;
  if (on) {
    OnEnable();
    // Start is queued for the world rather than called here, and not queued again once it has run.
    if (!started_) node_->world()->pendingStart_.push_back(this);
  } else {
    OnDisable();
  }
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  world()->AddInvoke(this, name, delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> fn) {
  world()->AddInvoke(this, name, delay, rate, std::move(fn));
}

// A name limits the request to calls of that name; the overloads without one pass null to cover
// all of this component's calls.
void Component::CancelInvoke(const std::string& name) { world()->CancelInvokes(this, &name); }
void Component::CancelInvoke() { world()->CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const {
  return world()->HasInvoke(this, &name);
}
bool Component::IsInvoking() const { return world()->HasInvoke(this, nullptr); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!node_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the node \"", node_->Path(),
               "\" is inactive");
    return {};
  }
  return world()->AddRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& h) {
  // An empty handle must stop here: its null state would reach StopRoutines as the request
  // StopAllCoroutines makes.
  if (h.state()) world()->StopRoutines(this, h.state().get());
}

void Component::StopAllCoroutines() { world()->StopRoutines(this, nullptr); }

namespace {
// A null object fails both casts and so yields no world, which the callers log as an error.
World* WorldOf(Object* o) {
  if (auto* n = dynamic_cast<Node*>(o)) return n->world();
  if (auto* c = dynamic_cast<Component*>(o)) return c->world();
  return nullptr;
}
}  // namespace

void Destroy(Object* o) {
  if (World* w = WorldOf(o))
    w->Destroy(o);
  else
    Log::Error("Destroy: the object is null or already destroyed");
}

void DestroyImmediate(Object* o) {
  if (World* w = WorldOf(o))
    w->DestroyImmediate(o);
  else
    Log::Error("DestroyImmediate: the object is null or already destroyed");
}

}  // namespace tt
