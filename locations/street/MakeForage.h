#pragma once
#include <memory>
#include <vector>

#include "engine/content/NodeTemplate.h"
#include "core/TouchFrame.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class BoxCollider;
class OrderContrl;
class ParticleSystem;
struct Sprite;

/// A forage dispenser: every finger that lands on it pulls out a new piece of forage
/// that the same finger then drags; released at the mouth of one of `AnimalsOrders`, the
/// piece is eaten.
class MakeForage : public TouchFrame {
 public:
  static void Bind(TypeBuilder<MakeForage>& t);

  Ref<BoxCollider> box;
  int FingerID = kFreeFinger;
  std::shared_ptr<Sprite> sprite;
  NodeTemplate Template;
  /// The animals that eat forage; each has a child named "mouth".
  std::vector<Ref<OrderContrl>> AnimalsOrders;
  Ref<ParticleSystem> particle;

 protected:
  void Start() override;
  void Update() override;

 private:
  void PullPiece(Vec3 at);
};

}  // namespace tt
