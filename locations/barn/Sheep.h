#pragma once
#include <memory>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AnimationState;
class Armature;
class OrderContrl;

/// A sheep that can be shorn: three tufts of wool, then bald until it regrows.
class Sheep : public Component {
 public:
  static void Bind(TypeBuilder<Sheep>& t);
  /// Tufts left.
  int Count = 3;
  bool IsBald = false;
  Ref<OrderContrl> Myself;
  Ref<Armature> UAC;
  std::shared_ptr<AnimationState> state_dj;
  NodeTemplate Template;

  static constexpr int kTufts = 3;

  void OnClick();
  /// Regrows the wool.
  void _Reset();
  /// Drops a tuft at the point, which then falls like any released thing.
  void FallWool(float x, float y);

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlayIdle();
};

}  // namespace tt
