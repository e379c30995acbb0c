/*
 * Releases a swarm of bees from the clock when clicked. OnClick picks one look for the whole swarm
 * and starts Swarm, which makes the bees one by one, links each to this clock and counts it.
 */
#include "locations/home/Clock.h"

#include "engine/content/NodeTemplateCodec.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Clock::Bind(TypeBuilder<Clock>& t) {
  t.Field("Template", &Clock::Template).Method("OnClick", &Clock::OnClick);
}
TT_REGISTER_COMPONENT(Clock);

void Clock::OnClick() {
  // The count alone is not enough: it can fall to 0 while later bees are still to come.
  if (count != 0 || swarm_.IsRunning()) return;
  if (!Template) {
    Log::Error("Clock ", node()->Path(), ": no bee template, no swarm");
    return;
  }
  index = Random::Range(0, 2);
  swarm_ = StartCoroutine(Swarm());
}

Routine Clock::Swarm() {
  for (int i = 0; i < kSwarm; ++i) {
    // The first bee leaves at once, so ten bees take 3.6 s.
    if (i > 0) co_await WaitForSeconds(kBetweenBees);
    const float s = Random::Range(0.7f, 1.2f);
    const Vec3 target{static_cast<float>(Random::Range(-7, 2)), Random::Range(-3.0f, 4.5f), 0};
    Node* bee = Template(node()->position(), Quat(), node()->root());
    if (!bee) {
      Log::Error("Clock ", node()->Path(), ": the bee template made nothing");
      co_return;
    }
    bee->SetLocalScale({s, s, s});
    Tweens::Move(bee, target, 0.6f);
    auto* b = bee->GetComponent<Bees>();
    if (!b) {
      // A bee nobody can tap away would keep the clock shut for good.
      Log::Error("Clock ", node()->Path(), ": the bee template has no Bees");
      Destroy(bee);
      co_return;
    }
    b->index = index;
    b->SetClock(this);
    // Counted only after the bee has its clock, so a failed bee never adds to the count.
    ++count;
  }
}

}  // namespace tt
