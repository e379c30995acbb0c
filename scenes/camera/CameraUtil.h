#pragma once
#include "engine/scene/Component.h"

namespace tt {

template <class T>
class TypeBuilder;

/// On a camera: on screens wider than 16:9 the orthographic size shrinks so the visible
/// width stays that of the 1920x1080 reference.
class CameraUtil : public Component {
 public:
  static constexpr float width = 1920;
  static constexpr float height = 1080;

  static void Bind(TypeBuilder<CameraUtil>& t);

 protected:
  void Awake() override;
};

}  // namespace tt
