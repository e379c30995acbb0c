#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace tt {

class Node;
class World;
class Collider2D;

/// Behaviour attached to a node. The world calls the lifecycle steps below in the
/// order written in docs/frame.md; override the ones a component needs.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node* node() const { return node_; }
  World* world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  /// Delayed call by name: fires after `delay` seconds of game time (negative counts as
  /// zero); survives disabling and deactivation, dies with the component.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  /// Runs the routine at once up to its first wait. Fails with a logged error (and an
  /// empty handle) when the node is inactive. Deactivating or destroying the node stops it.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& h);
  void StopAllCoroutines();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Physics callbacks; delivered even to disabled components.
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;  // OnDestroy ran
  int registryIndex_ = -1;
};

void Destroy(Object* object);
/// Destroys at once; for the few places that cannot wait for the end of the frame.
void DestroyImmediate(Object* object);

}  // namespace tt
