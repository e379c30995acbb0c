#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class OrderContrl;
class PourTheMilk;

/// The milk bucket: offers itself to the pouring station after every move of the finger,
/// from where the move took it, and stands upright again when let go.
class Milk : public Component {
 public:
  static void Bind(TypeBuilder<Milk>& t);
  Ref<OrderContrl> Myself;
  Ref<PourTheMilk> pourmilk;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool moved = false;
};

}  // namespace tt
