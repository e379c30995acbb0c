#include <cstdio>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures' pixels (megabytes each, made on worker threads, freed on the main one) go
  // back to the system when freed. glibc's moving threshold would soon serve them from
  // its heaps instead, which keep what they once held: a windowed 1080p tour peaked at
  // 336 MB that way, at 178 MB with the threshold fixed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  std::string error;
  auto options = tt::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "toytown: %s\n\n%s", error.c_str(), tt::app::UsageText());
    return 2;
  }
  return tt::app::Run(*options);
}
