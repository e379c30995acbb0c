#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/base/Vec3.h"

namespace tt {

/// One piece of a garment: the sprite shown on a body part's clothing layer and where.
struct ClothData {
  std::string name;
  Vec3 Pos;
  /// The body part again (the key it is filed under); the game does not read it.
  std::string ParentName;
};

/// A garment's pieces by body part ("shenti", "zuoshou", "youshou", "zuotui", "youtui").
struct ClothDataDic {
  std::map<std::string, ClothData> clothDataDic;
};

/// The root record of the clothing text asset: garments by name ("yi1".."yi20").
struct ClothDic {
  std::map<std::string, ClothDataDic> Dic;
};

/// Reads the clothing text asset. Members are matched by name and unknown ones ignored;
/// a member of the wrong kind is logged and skipped. None (logged) when the text is not
/// JSON or its root is not an object.
std::optional<ClothDic> ParseClothDic(const std::string& text);
/// The same from text already parsed (the validator's reading of the file): it looks no
/// deeper than a piece's position, however deep the document nests.
std::optional<ClothDic> ReadClothDic(const nlohmann::json& root);
/// The text the authoring component logs and the game reads back.
std::string ClothDicToJson(const ClothDic& dic);

}  // namespace tt
