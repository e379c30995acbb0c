#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// The project's sorting layers, back to front. "Default" always exists; until the
/// content defines the list it is the only one.
class SortingLayers {
 public:
  /// Sets the layers back to front; "Default" is added at the back when missing.
  static void Define(std::vector<std::string> backToFront);
  static const std::vector<std::string>& names();
  /// Position of the layer (larger draws in front). An unknown name is logged once and
  /// sorts as "Default".
  static int ValueOf(std::string_view name);
};

}  // namespace tt
