#pragma once
#include <string>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Armature;

/// Lets a tap play a named animation on an armature.
class PlayDragon : public Component {
 public:
  static void Bind(TypeBuilder<PlayDragon>& t);
  Ref<Armature> UAC;
  int playtimes = 0;

  void Play(std::string StateName);
};

}  // namespace tt
