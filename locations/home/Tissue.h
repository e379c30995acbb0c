#pragma once
#include "engine/base/Bounds.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class OrderContrl;
class SpriteRenderer;

/// A tissue that wipes away the two wet patches under the taps when dragged over them.
class Tissue : public Component {
 public:
  static void Bind(TypeBuilder<Tissue>& t);
  static constexpr const char* kPatch1 = "water_faucet/feng_wu_40";
  static constexpr const char* kPatch2 = "water_faucet2/feng_wu_40 (1)";

  Ref<Node> waterlogging1, waterlogging2;
  Ref<OrderContrl> MyOrder;
  Bounds bounds1, bounds2;
  Ref<SpriteRenderer> Sr1, Sr2;

  /// One drag step of the tissue.
  void Wipe();

 protected:
  void Start() override;

 private:
  void WipePatch(const Bounds& patch, Node* patchNode, SpriteRenderer* sr);
};

}  // namespace tt
