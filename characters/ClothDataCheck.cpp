// What the validator checks in the clothing text: that it reads, and that every piece
// names a known body part and a picture of its garment's folder.
#include <cmath>
#include <set>

#include "characters/ClothData.h"
#include "engine/content/ContentChecks.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"
#include "engine/render/Sprite.h"

namespace tt {
namespace {

const std::set<std::string> kBodyParts{"shenti", "zuoshou", "youshou", "zuotui", "youtui"};

// Reads the file with ReadClothDic, the reader behind ParseClothDic. Text that is not JSON yields
// just the parse problem; otherwise each piece is checked on three points, and one piece can add
// up to three problems.
void CheckClothjson(const std::filesystem::path& file, AssetDatabase& assets,
                    std::vector<ContentProblem>& out) {
  ParseError err;
  auto json = LoadContentFile(file, &err);
  if (!json) return AddParseProblem(err, out);
  std::optional<ClothDic> dic;
  CollectProblems(file, out, [&] {
    dic = ReadClothDic(*json);
    return dic.has_value();
  });
  if (!dic) return;
  for (const auto& [garment, entry] : dic->Dic) {
    for (const auto& [part, piece] : entry.clothDataDic) {
      std::string at = "/Dic/" + garment + "/clothDataDic/" + part;
      if (!kBodyParts.count(part))
        out.push_back({file.string(), at, "\"" + part + "\" is not a body part"});
      // Must match the folder that DressLayers loads: garment "yi1" with piece "yi1_0" gives
      // "yifu/yi1/yi1_0".
      std::string sprite = "yifu/" + garment + "/" + piece.name;
      if (!assets.FindFile(typeid(Sprite), sprite))
        out.push_back({file.string(), at + "/name", "sprite not found: \"" + sprite + "\""});
      // JSON cannot write infinity, but a number such as 1e39 is too large for a float and can
      // turn infinite when read.
      if (!std::isfinite(piece.Pos.x) || !std::isfinite(piece.Pos.y) || !std::isfinite(piece.Pos.z))
        out.push_back({file.string(), at + "/Pos", "a position is three finite numbers"});
    }
  }
}

// The initialiser registers the check when the program starts; the constant has no other use.
[[maybe_unused]] const bool registered =
    AddContentCheck({"text/Clothjson.json", CheckClothjson, {}, {}});

}  // namespace
}  // namespace tt
