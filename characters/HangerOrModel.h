#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class BoxCollider;

/// On a dress model or hanger: touching it hands the garment it wears back to the finger,
/// as if the garment itself had been picked up, and hides the clothing layers.
class HangerOrModel : public Component {
 public:
  static void Bind(TypeBuilder<HangerOrModel>& t);
  Ref<BoxCollider> box;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace tt
