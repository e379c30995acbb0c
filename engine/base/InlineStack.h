#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace tt {

/// A stack whose first `N` entries live inside it: what a recursion over the scene tree
/// would keep on the call stack, held here because a tree built in code may be far deeper
/// than that stack. Walks of ordinary trees never touch the heap.
template <class T, size_t N = 32>
class InlineStack {
 public:
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  /// A reference stays good until the next push.
  T& back() { return (*this)[size_ - 1]; }
  T& operator[](size_t i) { return i < N ? near_[i] : far_[i - N]; }
  const T& operator[](size_t i) const { return i < N ? near_[i] : far_[i - N]; }
  void push(const T& v) {
    if (size_ < N)
      near_[size_] = v;
    else
      far_.push_back(v);
    ++size_;
  }
  void pop() {
    if (--size_ >= N) far_.pop_back();
  }

 private:
  std::array<T, N> near_;  // left unset: only entries below size_ are read
  std::vector<T> far_;
  size_t size_ = 0;
};

}  // namespace tt
