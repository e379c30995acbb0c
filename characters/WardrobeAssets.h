#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tt {

struct Sprite;

/// Where the wardrobe reads its assets: the clothing text asset by name and every sprite
/// of a resource folder ("yifu/yi3"). Unset, they come from the current asset database;
/// tests point them at fixtures.
struct WardrobeAssets {
  static inline std::function<std::optional<std::string>(const std::string& name)> text;
  static inline std::function<std::vector<std::shared_ptr<Sprite>>(const std::string& folder)>
      sprites;

  static std::optional<std::string> LoadText(const std::string& name);
  static std::vector<std::shared_ptr<Sprite>> LoadSprites(const std::string& folder);
};

}  // namespace tt
