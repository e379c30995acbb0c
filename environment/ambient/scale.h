#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// After a rest of `scaletiem` seconds the node breathes between scale 0.85 and 1.
class scale : public Component {
 public:
  static void Bind(TypeBuilder<scale>& t);
  float Value = 1;
  float time = 0;
  bool is_scale = false;
  float speed = 0.6f;  ///< scale a second
  float scaletiem = 2;

 protected:
  void Update() override;
};

}  // namespace tt
