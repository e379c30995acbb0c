/*
 * Turns the clothing text into a ClothDic and back. ParseClothDic parses the text and leaves the
 * rest to ReadClothDic, which descends from "Dic" through each garment's "clothDataDic" to the
 * single pieces. A garment or piece of the wrong shape is logged and skipped, so it does not cost
 * its neighbours. ClothDicToJson writes the same member names that the reader looks up, and the
 * two must change together.
 */
#include "characters/ClothData.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/reflection/ContentJson.h"

namespace tt {

namespace {
using Json = nlohmann::json;

// An object member of that name, or null (logged when present but not an object).
const Json* Member(const Json& parent, const char* name, const std::string& where) {
  auto it = parent.find(name);
  if (it == parent.end()) return nullptr;
  if (!it->is_object()) {
    Log::Error("Clothjson: \"", name, "\" of ", where, " is not an object");
    return nullptr;
  }
  return &*it;
}

// A coordinate that is missing or not a number counts as 0 and is not logged, so a position
// holding only x = 0.3 reads as (0.3, 0, 0).
float Number(const Json& pos, const char* axis) {
  auto it = pos.find(axis);
  return it != pos.end() && it->is_number() ? it->get<float>() : 0.0f;
}

std::string Text(const Json& piece, const char* name) {
  auto it = piece.find(name);
  return it != piece.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ClothData ReadPiece(const Json& piece, const std::string& where) {
  ClothData d;
  d.name = Text(piece, "name");
  d.ParentName = Text(piece, "ParentName");
  if (const Json* pos = Member(piece, "Pos", where))
    d.Pos = {Number(*pos, "x"), Number(*pos, "y"), Number(*pos, "z")};
  return d;
}
}  // namespace

std::optional<ClothDic> ParseClothDic(const std::string& text) {
  ParseError err;
  auto root = ParseContent(text, "Clothjson", &err);
  if (!root) {
    Log::Error("Clothjson: not JSON (", err.ToString(), ")");
    return std::nullopt;
  }
  return ReadClothDic(*root);
}

std::optional<ClothDic> ReadClothDic(const Json& root) {
  if (!root.is_object()) {
    Log::Error("Clothjson: not a JSON object");
    return std::nullopt;
  }
  ClothDic out;
  const Json* garments = Member(root, "Dic", "the root");
  // A root without a usable "Dic" gives an empty result, not nullopt; nullopt is kept for a root
  // that is no object.
  if (!garments) return out;
  for (auto& [garment, entry] : garments->items()) {
    if (!entry.is_object()) {
      Log::Error("Clothjson: ", garment, " is not an object");
      continue;
    }
    // The garment is entered before its pieces are read, so one without pieces is still known by
    // name, and dressing in it blanks the clothing layers.
    ClothDataDic& parts = out.Dic[garment];
    const Json* pieces = Member(entry, "clothDataDic", garment);
    if (!pieces) continue;
    for (auto& [part, piece] : pieces->items()) {
      if (!piece.is_object()) {
        Log::Error("Clothjson: ", garment, "/", part, " is not an object");
        continue;
      }
      parts.clothDataDic[part] = ReadPiece(piece, garment + "/" + part);
    }
  }
  return out;
}

std::string ClothDicToJson(const ClothDic& dic) {
  Json garments = Json::object();
  for (const auto& [garment, entry] : dic.Dic) {
    Json pieces = Json::object();
    for (const auto& [part, d] : entry.clothDataDic)
      pieces[part] = {{"name", d.name},
                      {"Pos", {{"x", d.Pos.x}, {"y", d.Pos.y}, {"z", d.Pos.z}}},
                      {"ParentName", d.ParentName}};
    garments[garment] = {{"clothDataDic", pieces}};
  }
  return Json{{"Dic", garments}}.dump(2);
}

}  // namespace tt
