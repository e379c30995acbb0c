#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// One-off set-up: the first child's picture sorts above the node and that child's own
/// first child above it; then the component takes itself away.
class Tools : public Component {
 public:
  static void Bind(TypeBuilder<Tools>& t);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace tt
