#pragma once
#include <string>

namespace tt {

/// A text file of the content ("Clothjson"), read whole.
struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace tt
