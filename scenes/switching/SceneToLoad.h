#pragma once
#include <string>

namespace tt {

/// Hands the name of the engine scene that "Loading" must load next from the title on.
struct scenename {
  static inline std::string SceneName;
  static inline bool needClone = false;
};

}  // namespace tt
