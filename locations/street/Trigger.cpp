/*
 * Turns a car's entry into a zone into one randomly drawn child event. OnTriggerEnter2D filters by
 * tag and hands over to Fire, which checks and updates the count, draws a child, records it in the
 * LastIndex that all zones share, activates it and raises the events.
 */
#include "locations/street/Trigger.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "locations/street/RadomEvents.h"

namespace tt {

void Trigger::Bind(TypeBuilder<Trigger>& t) {
  t.Field("TriggerEnterEvent", &Trigger::TriggerEnterEvent)
      .Field("count", &Trigger::count)
      .Field("isPoint", &Trigger::isPoint);
}
TT_REGISTER_COMPONENT(Trigger);

void Trigger::Awake() {
  if (node()->childCount() == 0)
    Log::Error("Trigger: the zone \"", node()->Path(), "\" has no events (children); it shows nothing");
}

int Trigger::_Random(int min, int max) const {
  int drawn = Random::Range(min, max);
  // A range of one value could never avoid it.
  if (isPoint || max - min < 2) return drawn;
  while (drawn == LastIndex) drawn = Random::Range(min, max);
  return drawn;
}

void Trigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.node()->tag().find("Car") != std::string::npos) Fire();
}

void Trigger::Fire() {
  if (count > 0) return;
  if (isPoint) {
    for (Trigger* zone : world()->FindObjectsOfType<Trigger>()) zone->count = 0;
  } else {
    ++count;
  }
  const int children = node()->childCount();
  if (children > 0) {
    // In a zone that is not a point, four children and a LastIndex of 2 make _Random redraw until
    // it gets 0, 1 or 3. With three children or fewer a repeat is accepted.
    const int drawn = children > 3 ? _Random(0, children) : Random::Range(0, children);
    LastIndex = drawn;
    for (int i = 0; i < children; ++i) node()->GetChild(i)->SetActive(i == drawn);
    if (auto* event = node()->GetChild(drawn)->GetComponent<RadomEvents>()) event->RadomEvent.Invoke();
  }
  TriggerEnterEvent.Invoke();
}

}  // namespace tt
