/*
 * Both loaders hand the request to their replacement function when one is set and return its
 * answer as it is, without touching the database. Otherwise they ask the current asset database,
 * and having none is logged and gives an empty result.
 */
#include "characters/WardrobeAssets.h"

#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Sprite.h"

namespace tt {

std::optional<std::string> WardrobeAssets::LoadText(const std::string& name) {
  if (text) return text(name);
  AssetDatabase* db = AssetDatabase::Current();
  if (!db) {
    Log::Error("No text assets to read \"", name, "\" from");
    return std::nullopt;
  }
  auto asset = db->Load<TextAsset>(name);
  // Kept apart from an asset whose text is empty, which gives an empty string.
  if (!asset) return std::nullopt;
  return asset->text;
}

std::vector<std::shared_ptr<Sprite>> WardrobeAssets::LoadSprites(const std::string& folder) {
  if (sprites) return sprites(folder);
  AssetDatabase* db = AssetDatabase::Current();
  if (!db) {
    Log::Error("No sprite folders to read \"", folder, "\" from");
    return {};
  }
  return db->LoadAll<Sprite>(folder);
}

}  // namespace tt
