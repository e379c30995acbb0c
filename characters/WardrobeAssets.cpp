#include "characters/WardrobeAssets.h"

#include "engine/base/Log.h"

namespace tt {

std::optional<std::string> WardrobeAssets::LoadText(const std::string& name) {
  if (!text) {
    Log::Error("No text assets to read \"", name, "\" from");
    return std::nullopt;
  }
  return text(name);
}

std::vector<std::shared_ptr<Sprite>> WardrobeAssets::LoadSprites(const std::string& folder) {
  if (!sprites) {
    Log::Error("No sprite folders to read \"", folder, "\" from");
    return {};
  }
  return sprites(folder);
}

}  // namespace tt
