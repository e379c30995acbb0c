/*
 * Holds the bouquet pictures that CompoundContrl indexes, and offers bound methods that toggle a
 * node or log an analytics event.
 */
#include "locations/florist/FloristOtherEvents.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

void FloristOtherEvents::Bind(TypeBuilder<FloristOtherEvents>& t) {
  t.Field("sprites", &FloristOtherEvents::sprites)
      .Method("ToggleNode", &FloristOtherEvents::ToggleNode)
      .Method("Ad", &FloristOtherEvents::Ad)
      .Method("Ad_td", &FloristOtherEvents::Ad_td);
}
TT_REGISTER_COMPONENT(FloristOtherEvents);

void FloristOtherEvents::ToggleNode(Node* n) {
  // Flips the node's own flag, whatever its parents' state; a null node is ignored.
  if (n) n->SetActive(!n->activeSelf());
}

void FloristOtherEvents::Ad() { MyAnalytics::LogEvent("花店广告图"); }

void FloristOtherEvents::Ad_td() { MyAnalytics::LogEvent("田地广告图"); }

}  // namespace tt
