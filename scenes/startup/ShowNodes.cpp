/*
 * Activates a list of nodes on request; empty entries are skipped, and nothing here hides the
 * nodes again.
 */
#include "scenes/startup/ShowNodes.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void ShowNodes::Bind(TypeBuilder<ShowNodes>& t) {
  t.Field("nodes", &ShowNodes::nodes).Method("Show", &ShowNodes::Show);
}
TT_REGISTER_COMPONENT(ShowNodes);

void ShowNodes::Show() {
  for (const Ref<Node>& n : nodes)
    if (n) n->SetActive(true);
}

}  // namespace tt
