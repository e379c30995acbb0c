#pragma once
#include <filesystem>
#include <string>

#include "engine/reflection/ContentJson.h"

namespace tt {

/// One file found for an asset name, with its sidecar metadata ("<file>.meta", JSON:
/// pivot, pixels per unit...) or null.
struct AssetFile {
  std::string name;
  std::filesystem::path path;
  Json meta;
};

}  // namespace tt
