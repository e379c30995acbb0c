#include "core/ThingHooks.h"

#include "engine/base/Assert.h"

namespace tt {

namespace {
std::vector<ThingHooks>& List() {
  static std::vector<ThingHooks> list;
  return list;
}
bool asked = false;
}  // namespace

bool ThingHooks::Add(const ThingHooks& hooks) {
  // A floor registering once things are awake would be missed by every thing already
  // asked, and would change the list under a caller walking it.
  TT_ASSERT(!asked, "thing hooks are added by static initialisers, before any thing wakes");
  List().push_back(hooks);
  return true;
}

const std::vector<ThingHooks>& ThingHooks::All() {
  asked = true;
  return List();
}

}  // namespace tt
