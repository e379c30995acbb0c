// Feeds arbitrary bytes to the armature file reader as content/anim/fuzz.json.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/ArmatureFile.h"

namespace {
std::filesystem::path g_root;
std::unique_ptr<tt::AssetDatabase> g_assets;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm"
                                                                   : std::filesystem::temp_directory_path();
  g_root = base / ("tt-fuzz-armature-" + std::to_string(::getpid()));
  std::filesystem::create_directories(g_root / "anim");
  g_assets = std::make_unique<tt::AssetDatabase>(g_root);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::AssetFile file{"fuzz", g_root / "anim" / "fuzz.json", nullptr};
  {
    std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tt::LoadArmatureFile(file, *g_assets);
  return 0;
}
