/*
 * Fills the node's child slots one after another with objects made from the template. Start
 * launches Fill as a coroutine, so the slots fill up over time and not in one frame.
 */
#include "locations/farmland/StartPointTree.h"

#include "engine/content/NodeTemplateCodec.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Sprite.h"

namespace tt {

void StartPointTree::Bind(TypeBuilder<StartPointTree>& t) {
  t.Field("Template", &StartPointTree::Template).Field("sprites", &StartPointTree::sprites);
}
TT_REGISTER_COMPONENT(StartPointTree);

void StartPointTree::Start() { StartCoroutine(Fill()); }

Routine StartPointTree::Fill() {
  // The objects keep their template's own picture: `sprites` is not applied.
  for (int i = 0; i < node()->childCount(); ++i) {
    // The wait comes before each slot, the first included: four slots are filled after about 1.2
    // s.
    co_await WaitForSeconds(0.3f);
    Node* slot = node()->GetChild(i);
    if (Template && slot) Template(slot->position(), slot->rotation(), slot);
  }
}

}  // namespace tt
