#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace tt {

/// What a suspended routine waits for before the world resumes it.
struct RoutineWait {
  enum class Kind { Frames, Seconds, Until } kind = Kind::Frames;
  int resumeFrame = 0;          ///< Frames: first frame number at which to resume
  double resumeTime = 0;        ///< Seconds: first game time at which to resume
  std::function<bool()> until;  ///< Until: resume once this reads true
};

/// Shared between a running routine and its handles.
struct RoutineState {
  bool done = false;
  bool stopped = false;
  RoutineWait wait;
};

/// A resumable routine: a C++20 coroutine returning Routine, started with
/// Component::StartCoroutine. It runs at once up to its first co_await, then the world
/// resumes it in the routine phase of later frames.
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

/// Names a started routine; reads done once it has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const { return state_ && !state_->done && !state_->stopped; }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
template <class F>
struct WaitAwaiter {
  F setWait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { setWait(h.promise().state->wait); }
  void await_resume() const noexcept {}
};
int CurrentFrame();
double CurrentTime();
}  // namespace detail

/// Resume after `n` frames (1: the next frame).
inline auto WaitFrames(int n) {
  auto f = [n](RoutineWait& w) {
    w.kind = RoutineWait::Kind::Frames;
    w.resumeFrame = detail::CurrentFrame() + (n < 1 ? 1 : n);
  };
  return detail::WaitAwaiter<decltype(f)>{f};
}
inline auto NextFrame() { return WaitFrames(1); }
/// Resume once `seconds` of game time have passed.
inline auto WaitForSeconds(float seconds) {
  auto f = [seconds](RoutineWait& w) {
    w.kind = RoutineWait::Kind::Seconds;
    w.resumeTime = detail::CurrentTime() + seconds;
  };
  return detail::WaitAwaiter<decltype(f)>{f};
}
/// Resume in the first routine phase in which `cond` reads true.
inline auto WaitUntil(std::function<bool()> cond) {
  auto f = [c = std::move(cond)](RoutineWait& w) {
    w.kind = RoutineWait::Kind::Until;
    w.until = c;
  };
  return detail::WaitAwaiter<decltype(f)>{std::move(f)};
}
inline auto WaitWhile(std::function<bool()> cond) {
  return WaitUntil([c = std::move(cond)] { return !c(); });
}
/// Waits for another started routine to finish.
inline auto operator co_await(RoutineHandle other) {
  auto s = other.state();
  return WaitUntil([s] { return !s || s->done || s->stopped; });
}

}  // namespace tt
