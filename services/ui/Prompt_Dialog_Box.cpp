/*
 * Scrolls two child panels upward in timed steps and wraps them around each other. A coroutine
 * begun in Start does the stepping, while Update checks both panels each frame.
 */
#include "services/ui/Prompt_Dialog_Box.h"

#include <cmath>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Prompt_Dialog_Box::Bind(TypeBuilder<Prompt_Dialog_Box>& t) {}
TT_REGISTER_COMPONENT(Prompt_Dialog_Box);

void Prompt_Dialog_Box::Start() {
  if (node()->childCount() < 2) return;
  child_1 = node()->GetChild(0);
  child_2 = node()->GetChild(1);
  StartCoroutine(Tick());
}

Routine Prompt_Dialog_Box::Tick() {
  for (;;) {
    co_await WaitForSeconds(kEvery);
    for (Node* n : {child_1.get(), child_2.get()})
      if (n) Tweens::LocalMoveY(n, n->localPosition().y + kStep, 0.5f);
  }
}

void Prompt_Dialog_Box::Update() {
  auto wrap = [](Node* moving, Node* other) {
    if (!moving || !other) return;
    Vec3 p = moving->localPosition();
    // Reflects the panel through the other one: at y 6.1 with the other at 3.1 it lands on 2 * 3.1
    // - 6.1 = 0.1, the same 3 units away but on the opposite side.
    if (std::fabs(p.y) > kBand)
      moving->SetLocalPosition({p.x, 2 * other->localPosition().y - p.y, p.z});
  };
  wrap(child_1.get(), child_2.get());
  wrap(child_2.get(), child_1.get());
}

}  // namespace tt
