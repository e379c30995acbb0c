#pragma once
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class Container_Soil;
class ModelDrag;
class OrderContrl;
class ParticleSystem;

/// A seed bag: dragged over empty beds it tilts, pours its seed particles and sows every
/// bed it passes.
class SowSeed : public Component {
 public:
  Ref<ModelDrag> drag;
  Ref<OrderContrl> order;
  std::vector<Ref<Container_Soil>> _Soils;
  Tween tweener_1;
  Ref<ParticleSystem> Ps;
  /// Tilts over beds but sows nothing.
  bool isF = false;

  void Init();

  static void Bind(TypeBuilder<SowSeed>& t);

 protected:
  void Start() override;

 private:
  void Sowing();
  void StopSowing();
  void Tilt();
};

}  // namespace tt
