#include "engine/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace tt {

// Straight to standard error: the log's sinks and console switch belong to a program
// that is about to stop.
void AssertFailed(const char* condition, const char* file, int line, const char* reason) {
  std::fprintf(stderr, "assertion failed: %s (%s) at %s:%d\n", condition, reason, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace tt
