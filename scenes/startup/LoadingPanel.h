#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Image;

/// A cover over a scene that starts behind it: clears from opaque to transparent in 1 s,
/// then removes itself.
class LoadingPanel : public Component {
 public:
  Ref<Image> image;
  float value = 1;

  static void Bind(TypeBuilder<LoadingPanel>& t);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace tt
