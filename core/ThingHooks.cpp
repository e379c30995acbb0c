#include "core/ThingHooks.h"

namespace tt {

namespace {
std::vector<ThingHooks>& List() {
  static std::vector<ThingHooks> list;
  return list;
}
}  // namespace

bool ThingHooks::Add(const ThingHooks& hooks) {
  List().push_back(hooks);
  return true;
}

const std::vector<ThingHooks>& ThingHooks::All() { return List(); }

}  // namespace tt
