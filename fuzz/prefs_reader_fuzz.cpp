// Feeds arbitrary bytes to the prefs reader as the prefs file, then reads and writes keys.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"
#include "fuzz/FuzzFile.h"

namespace {
std::filesystem::path g_file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  g_file = tt::fuzz::ScratchFolder("prefs") / "prefs.json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::fuzz::WriteInput(g_file, data, size);
  tt::Prefs prefs(g_file);
  int count = prefs.GetInt("Count");
  std::string cam = prefs.GetString("CamPos");
  bool bump = size % 3 == 0 && count < INT_MAX;
  if (bump) prefs.SetInt("Count", count + 1);
  if (size % 5 == 0) prefs.SetString("CamPos", cam + "x");
  // What was written must read back.
  tt::Prefs again(g_file);
  if (bump && again.GetInt("Count") != count + 1) __builtin_trap();
  return 0;
}
