#pragma once
#include <future>
#include <type_traits>
#include <utility>

namespace tt {

/// Runs `work` away from the frame and hands back its result. On the desktop it gets a
/// thread of its own, and the future waits for it when destroyed. The browser build has no
/// threads: there the work is done at once, in the caller's frame, and the future is ready
/// on return, so whoever polls it sees it finished at its first look.
template <class Work>
std::future<std::invoke_result_t<Work>> StartBackground(Work work) {
#if defined(__EMSCRIPTEN__)
  std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
  auto result = task.get_future();
  task();
  return result;
#else
  return std::async(std::launch::async, std::move(work));
#endif
}

}  // namespace tt
