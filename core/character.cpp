#include "core/character.h"

namespace tt {

// Pending with the characters work: the head sprite each face shows.
void character::SmileFace() {}
void character::GeneralFace() {}
void character::EatFace() {}

void character::Sleep() { isSleep = true; }

void character::_Awake() {
  isSleep = false;
  GeneralFace();
}

}  // namespace tt
