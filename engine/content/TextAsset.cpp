/*
 * Registers text assets: .json and .txt files under text/, each loaded whole into one string. JSON
 * is kept as raw text and not parsed here, and a file that cannot be read gives null.
 */
#include "engine/content/TextAsset.h"

#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"

namespace tt {
namespace {

void AddTextAssetKind(AssetDatabase& db) {
  db.RegisterKind<TextAsset>("text asset", {"text/"}, {".json", ".txt"});
  db.SetLoader<TextAsset>([](const AssetFile& f) -> std::shared_ptr<TextAsset> {
    auto t = std::make_shared<TextAsset>();
    t->name = f.name;
    if (!ReadWholeFile(f.path, t->text)) {
      Log::Error("text asset \"", f.name, "\" cannot be read from ", f.path.string());
      return nullptr;
    }
    return t;
  });
}

}  // namespace

TT_REGISTER_ASSET_KIND(text, AddTextAssetKind);

}  // namespace tt
