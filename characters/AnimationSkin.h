#pragma once
#include <string>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class ModelDrag;
class OrderContrl;

/// An item an armature animal can wear: let go near an animal, it dresses the animal's
/// slot `SlotName`.
class AnimationSkin : public Component {
 public:
  static void Bind(TypeBuilder<AnimationSkin>& t);
  std::string SlotName;
  Ref<OrderContrl> Myself;
  Ref<ModelDrag> MyDrag;
  /// Measure from the animal's "mouth" (reach 1.5) instead of its body (reach 1).
  bool UseMouthPos = false;

 protected:
  void Start() override;

 private:
  void OnRelease();
};

}  // namespace tt
