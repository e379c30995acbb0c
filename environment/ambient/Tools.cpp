/*
 * Sets the drawing order down a chain of first children in Awake, then removes the component in
 * Start, once the order is in place.
 */
#include "environment/ambient/Tools.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

void Tools::Bind(TypeBuilder<Tools>&) {}
TT_REGISTER_COMPONENT(Tools);

void Tools::Awake() {
  Node* first = node()->childCount() > 0 ? node()->GetChild(0) : nullptr;
  // A missing child ends the chain, while a child without a renderer is only passed over.
  if (!first) return;
  if (auto* sr = first->GetComponent<SpriteRenderer>()) sr->sortingOrder = 1;
  Node* inner = first->childCount() > 0 ? first->GetChild(0) : nullptr;
  if (!inner) return;
  if (auto* sr = inner->GetComponent<SpriteRenderer>()) sr->sortingOrder = 2;
}

void Tools::Start() {
  Log::Info("成功！");
  Destroy(this);
}

}  // namespace tt
