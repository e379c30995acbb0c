/*
 * Pops a node with two chained scale tweens, whose handles also mark the pop as running.
 */
#include "environment/ambient/ClickEffect.h"

#include "engine/reflection/Reflection.h"
#include "engine/tween/Tweens.h"

namespace tt {

void ClickEffect::Bind(TypeBuilder<ClickEffect>& t) { t.Method("Scale", &ClickEffect::Scale); }
TT_REGISTER_COMPONENT(ClickEffect);

void ClickEffect::Scale(Node* tf) {
  if (!tf || tweener || tweener2) return;
  // Taken before the swelling, so a scale of 1 goes to 1.2 and returns to exactly 1.
  const Vec3 s = tf->localScale();
  Ref<Node> target = tf;
  Ref<ClickEffect> self = this;
  tweener = Tweens::Scale(tf, s * 1.2f, 0.2f).OnComplete([self, target, s] {
    if (!self || !target) return;
    self->tweener2 = Tweens::Scale(target.get(), s, 0.2f).SetEase(Ease::OutBounce).OnComplete([self] {
      if (!self) return;
      // Emptying both handles lets the next tap through.
      self->tweener = Tween();
      self->tweener2 = Tween();
    });
  });
}

}  // namespace tt
