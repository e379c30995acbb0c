#include "core/character.h"

#include "engine/content/Reflection.h"

namespace tt {

void character::Bind(TypeBuilder<character>& t) { (void)t; }
TT_REGISTER_COMPONENT(character);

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
