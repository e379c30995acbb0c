/*
 * Gives a bee its look, and on a tap plays a sparkle and removes the bee from its clock's count.
 */
#include "environment/ambient/Bees.h"

#include "core/SharedSparkle.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace tt {

void Bees::Bind(TypeBuilder<Bees>& t) {
  t.Field("cloned", &Bees::cloned)
      .Field("index", &Bees::index)
      .Method("OnClick", &Bees::OnClick)
      .Method("destroy", &Bees::destroy);
}
TT_REGISTER_COMPONENT(Bees);

void Bees::Start() {
  // A cloned bee, or one without a clock, keeps its children as they are.
  if (!cloned && clock) {
    for (int look = 0; look < 2 && look < node()->childCount(); ++look)
      node()->GetChild(look)->SetActive(index == look);
  }
  particle = SharedSparkleSystem(*world());
}

void Bees::OnClick() {
  if (particle) {
    // The sparkle system is shared, so it is moved to the bee before playing.
    particle->node()->SetPosition(node()->position());
    particle->Play();
  }
  destroy();
}

void Bees::destroy() {
  // A second call before the node is gone would otherwise lower the count twice.
  if (node()->destroyPending()) return;
  if (clock) clock->count -= 1;
  Destroy(node());
}

}  // namespace tt
