/*
 * Runs an endless scale tween and, apart from it, a colour cycle on the same node. The random
 * first wait makes hints that start together unlikely to blink in step.
 */
#include "environment/ambient/TipsAnimation.h"

#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {

void TipsAnimation::Bind(TypeBuilder<TipsAnimation>&) {}
TT_REGISTER_COMPONENT(TipsAnimation);

void TipsAnimation::Start() {
  sr = GetComponent<SpriteRenderer>();
  Tweens::Scale(node(), 1.05f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  dealyTime = Random::Range(0.1f, 3.0f);
  StartCoroutine(Cycle());
}

Routine TipsAnimation::Cycle() {
  co_await WaitForSeconds(dealyTime);
  while (true) {
    // White brings back the full alpha that the last round's fade took away.
    if (sr) sr->color = Color::white();
    co_await WaitForSeconds(3);
    if (sr) Tweens::Fade(sr.get(), 0, 0.5f);
    co_await WaitForSeconds(8);
  }
}

}  // namespace tt
