/*
 * Registers prefabs as an asset kind whose loader parses the JSON file and keeps it whole;
 * SceneBuilder makes nodes from it later.
 */
#include "engine/content/Prefab.h"

#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"

namespace tt {
namespace {

void AddPrefabKind(AssetDatabase& db) {
  db.RegisterKind<Prefab>("prefab", {"prefabs/"}, {".json"});
  db.SetLoader<Prefab>([](const AssetFile& f) -> std::shared_ptr<Prefab> {
    ParseError err;
    auto json = LoadContentFile(f.path, &err);
    if (!json) {
      // When the handler returns instead of stopping the run, the load ends as null.
      ReportFatalContentError(err);
      return nullptr;
    }
    auto p = std::make_shared<Prefab>();
    p->name = f.name;
    p->file = f.path.string();
    p->json = std::move(*json);
    return p;
  });
}

}  // namespace

TT_REGISTER_ASSET_KIND(prefab, AddPrefabKind);

}  // namespace tt
