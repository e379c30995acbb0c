// Feeds arbitrary bytes to the armature file reader as content/anim/fuzz.json.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"
#include "engine/render/ArmatureFile.h"
#include "fuzz/FuzzFile.h"

namespace {
// Both are set up once in LLVMFuzzerInitialize and shared by the inputs that follow.
std::filesystem::path g_root;
std::unique_ptr<tt::AssetDatabase> g_assets;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  g_root = tt::fuzz::ScratchFolder("armature");
  // An output stream does not create folders, so without this one no input would reach the disk.
  std::filesystem::create_directories(g_root / "anim");
  g_assets = std::make_unique<tt::AssetDatabase>(g_root);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::AssetFile file{"fuzz", g_root / "anim" / "fuzz.json", nullptr};
  tt::fuzz::WriteInput(file.path, data, size);
  // The result is dropped: refusing the bytes is a normal outcome, and only a crash counts.
  tt::LoadArmatureFile(file, *g_assets);
  return 0;
}
