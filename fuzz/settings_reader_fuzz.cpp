// Feeds arbitrary bytes to the settings reader as the defaults and as a user's file.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "fuzz/FuzzFile.h"

namespace {
std::filesystem::path g_file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  g_file = tt::fuzz::ScratchFolder("settings") / "settings.json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::fuzz::WriteInput(g_file, data, size);
  tt::Settings defaults;
  defaults.LoadDefaults(g_file);
  defaults.LoadOverrides(g_file);  // every name is known now, so each must apply
  std::string described = defaults.Describe();
  (void)described;
  return 0;
}
