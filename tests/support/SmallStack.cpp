/*
 * Runs a job on a new POSIX thread with a chosen stack size and joins it before returning, so the
 * caller's job outlives its use.
 */
#include "tests/support/SmallStack.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

namespace tt::test {

void RunOnSmallStack(size_t bytes, const std::function<void()>& job) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, bytes);
  pthread_t thread;
  // Capturing nothing lets the lambda serve as a plain function pointer; the job travels as the
  // void pointer.
  auto run = [](void* p) -> void* {
    (*static_cast<const std::function<void()>*>(p))();
    return nullptr;
  };
  if (pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&job)) != 0) {
    std::fprintf(stderr, "RunOnSmallStack: no thread could be started\n");
    std::abort();
  }
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

}  // namespace tt::test
