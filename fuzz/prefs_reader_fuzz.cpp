// Feeds arbitrary bytes to the prefs reader as the prefs file, then reads and writes keys.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"

namespace {
std::filesystem::path g_file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  // A memory-backed folder where there is one: every corrupt input is rewritten and synced.
  std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  auto dir = base / ("tt-fuzz-prefs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  g_file = dir / "prefs.json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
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
