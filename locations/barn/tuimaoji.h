#pragma once
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class OrderContrl;
class Sheep;

/// The clipper: rubbed over a sheep it drops a tuft at once and then one every 0.7 s of
/// contact, humming while it touches.
class tuimaoji : public Component {
 public:
  static void Bind(TypeBuilder<tuimaoji>& t);
  std::vector<Ref<Sheep>> Sheeps;
  Ref<OrderContrl> Myself;
  /// Seconds until the next tuft.
  float timer = 0;

  static constexpr float kEvery = 0.7f;
  static constexpr int kSound = 11;

  /// Shears the first sheep in contact; false when none is.
  bool tuimao();

 protected:
  void Start() override;

 private:
  void OnDragMove();
};

}  // namespace tt
