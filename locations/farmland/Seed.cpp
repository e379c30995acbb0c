/*
 * Binds a crop's fields and tells seed bags from single seeds by exact name. Container_Soil and
 * Kettle both depend on the answer, so a new bag crop must be added to the table here.
 */
#include "locations/farmland/Seed.h"

#include <array>
#include <string_view>

#include "engine/reflection/Reflection.h"

namespace tt {

void Seed::Bind(TypeBuilder<Seed>& t) {
  t.Field("Key", &Seed::Key).Field("Value", &Seed::Value).Field("Flower", &Seed::Flower);
}

bool IsBagCrop(const std::string& name) {
  static constexpr std::array<std::string_view, 4> bags{"Seed_ym", "Seed_mz", "Seed_td",
                                                        "Seed_xhs"};
  for (auto bag : bags)
    if (name == bag) return true;
  return false;
}

}  // namespace tt
