#include "core/OrderContrl.h"

namespace tt {

// Pending with the characters work: taking into a hand or onto a head, dressing, hats.
bool OrderContrl::TakeThing() { return false; }

// Pending with the characters work: food released at a mouth is eaten.
bool OrderContrl::BeEaten() { return false; }

// Pending with the characters work: the stain overlay shown for 10 s.
void OrderContrl::Stain() {}

}  // namespace tt
