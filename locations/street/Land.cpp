#include "locations/street/Land.h"

#include "engine/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace tt {

void Land::Bind(TypeBuilder<Land>& t) {
  t.Field("EnterPos", &Land::EnterPos).Field("ExitPos", &Land::ExitPos);
}
TT_REGISTER_COMPONENT(Land);

void Land::OnTriggerEnter2D(Collider2D& other) {
  if (other.node()->CompareTag("Car")) EnterPos = other.node()->position().xy();
}

void Land::OnTriggerExit2D(Collider2D& other) {
  Node* car = other.node();
  if (!car->CompareTag("Car")) return;
  // Leaving the street for a location ends every overlap at once; that is no drive out.
  if (!node()->activeInHierarchy() || !car->activeInHierarchy()) {
    EnterPos = ExitPos = Vec2::zero();
    return;
  }
  ExitPos = car->position().xy();
  car->SetParent(node());
  if (EnterPos.x > ExitPos.x) node()->SetPosition(kRightEnd);
  else if (EnterPos.x < ExitPos.x) node()->SetPosition(kLeftEnd);
  EnterPos = ExitPos = Vec2::zero();
}

}  // namespace tt
