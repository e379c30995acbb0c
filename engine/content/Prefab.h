#pragma once
#include <string>

#include "engine/reflection/ContentJson.h"

namespace tt {

/// A parsed prefab file; Instantiate builds nodes from it.
struct Prefab {
  std::string name;
  std::string file;
  Json json;
};

}  // namespace tt
