// Feeds arbitrary bytes to the play-script reader; a script it accepts must name frames
// and fingers in range and come out in frame order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Script.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto steps =
      tt::app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!steps) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  int frame = 0;
  for (const auto& s : *steps) {
    if (s.frame < frame || s.finger < 0) __builtin_trap();
    frame = s.frame;
  }
  return 0;
}
