/*
 * Climbs from the node's parent towards the root until it meets a row; null gives false.
 */
#include "core/FittedRow.h"

#include "engine/scene/Node.h"

namespace tt {

bool FittedRow::IsInRow(const Node* n) {
  for (const Node* p = n ? n->parent() : nullptr; p; p = p->parent())
    if (p->GetComponent<FittedRow>()) return true;
  return false;
}

}  // namespace tt
