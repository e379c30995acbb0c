#pragma once
#include <memory>
#include <string>

namespace tt {

/// Base of everything a Ref can point at (nodes, components, assets that die).
/// Each object owns a small shared "alive" cell; handles read it, and the object
/// clears it when it is destroyed, so every handle then reads null.
class Object {
 public:
  Object() : life_(std::make_shared<Object*>(this)) {}
  virtual ~Object() { *life_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Object*>& life() const { return life_; }

 private:
  std::shared_ptr<Object*> life_;
};

/// A weak handle that reads null once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                                     // NOLINT
  Ref(T* p) : cell_(p ? static_cast<const Object*>(p)->life() : nullptr) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

  T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void Reset() { cell_.reset(); }

 private:
  std::shared_ptr<Object*> cell_;
};

}  // namespace tt
