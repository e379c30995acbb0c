/*
 * Registers the data that a place carries so content can fill it in by field name; there is no
 * behaviour here. SceneContrl reads these values at its start and wires up the doors, switches and
 * night art.
 */
#include "scenes/switching/Place.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

void PlaceSwitch::Bind(TypeBuilder<PlaceSwitch>& t) {
  t.Field("Button", &PlaceSwitch::Button)
      .Field("Operation", &PlaceSwitch::Operation)
      .Field("Arg", &PlaceSwitch::Arg);
}

void Place::Bind(TypeBuilder<Place>& t) {
  t.Field("DisplayName", &Place::DisplayName)
      .Field("Record", &Place::Record)
      .Field("Door", &Place::Door)
      .Field("Back", &Place::Back)
      .Field("DayNight", &Place::DayNight)
      .Field("NightArt", &Place::NightArt);
}
TT_REGISTER_COMPONENT(Place);

}  // namespace tt
