#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "scenes/switching/SceneData.h"

namespace tt {

class SpriteRenderer;

/// A button of a place bound to an operation of the town's day/night controller (a flip
/// or a lamp); `Arg` is the node handed to an operation that takes one.
struct PlaceSwitch {
  Ref<Node> Button;
  std::string Operation;
  Ref<Node> Arg;

  static void Bind(TypeBuilder<PlaceSwitch>& t);
};

/// What the town needs to know of a place, carried by the place's root so that a place
/// is its own files plus the line that instances it in "Main". The switcher reads every
/// root that has one on its first frame; the place's name is its root's name. Paths are
/// inside the place, and nothing here runs by itself: the root stays inactive meanwhile.
class Place : public Component {
 public:
  /// The visit's name in analytics.
  std::string DisplayName;
  /// The camera record; the street has none.
  SceneData Record;
  /// The street's entrance into this place, moved onto the street's "entrances".
  Ref<Node> Door;
  /// The control that leaves the place for the street.
  Ref<Node> Back;
  std::vector<PlaceSwitch> DayNight;
  /// The place's night artwork, by the day/night controller's field that serves it.
  std::map<std::string, Ref<SpriteRenderer>> NightArt;

  static void Bind(TypeBuilder<Place>& t);
};

}  // namespace tt
