// Feeds arbitrary bytes to the settings reader as the defaults and as a user's file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace {
std::filesystem::path g_file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm"
                                                                   : std::filesystem::temp_directory_path();
  auto dir = base / ("tt-fuzz-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  g_file = dir / "settings.json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tt::Settings defaults;
  defaults.LoadDefaults(g_file);
  defaults.LoadOverrides(g_file);  // every name is known now, so each must apply
  std::string described = defaults.Describe();
  (void)described;
  return 0;
}
