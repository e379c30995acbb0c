#pragma once
#include "engine/scene/Component.h"

namespace tt {

class MakeForage;
class OrderContrl;
class ParticleSystem;

/// A piece of forage pulled from a dispenser; eaten when released at an animal's mouth.
class Forage : public Component {
 public:
  Ref<OrderContrl> Myself;
  Ref<MakeForage> makeForage;
  Ref<ParticleSystem> particle;

  void SetOrder(OrderContrl* order, MakeForage* maker, ParticleSystem* fx);
  /// On release: the first listed animal whose active mouth is within reach eats it.
  void EatIt();
};

}  // namespace tt
