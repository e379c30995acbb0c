#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace tt {

/// A multicast event. Listeners added with an owner die with it. Content bindings
/// (calls set in scene files) are kept apart from code listeners, so clearing one
/// never loses the other; both run on Invoke, bindings first.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  int AddListener(Fn fn) { return AddListener(nullptr, std::move(fn)); }
  /// The listener is dropped once `owner` is destroyed.
  int AddListener(Object* owner, Fn fn) {
    int id = nextId_++;
    listeners_.push_back({id, owner != nullptr, Ref<Object>(owner), std::move(fn)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto& l : listeners_)
      if (l.id == id) l.fn = nullptr;
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.fn = nullptr;
  }
  void AddBinding(Fn fn) { bindings_.push_back(std::move(fn)); }
  void ClearBindings() { bindings_.clear(); }
  int BindingCount() const { return static_cast<int>(bindings_.size()); }
  int ListenerCount() const {
    int n = 0;
    for (auto& l : listeners_) n += l.fn && (!l.owned || l.owner);
    return n;
  }

  void Invoke(Args... args) {
    auto bindings = bindings_;
    for (auto& b : bindings) b(args...);
    // Listeners added while invoking wait for the next Invoke.
    size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      auto fn = listeners_[i].fn;
      if (!fn || (listeners_[i].owned && !listeners_[i].owner)) continue;
      fn(args...);
    }
    std::erase_if(listeners_, [](const Listener& l) { return !l.fn || (l.owned && !l.owner); });
  }

 private:
  struct Listener {
    int id;
    bool owned;
    Ref<Object> owner;
    Fn fn;
  };
  std::vector<Fn> bindings_;
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace tt
