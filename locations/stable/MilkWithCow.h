#pragma once
#include <memory>

#include "core/Container.h"

namespace tt {

class AnimationState;
class Armature;
class SpriteRenderer;

/// The cow: takes an empty milk bucket, hides it while it milks and gives it back full.
class MilkWithCow : public Container {
 public:
  static void Bind(TypeBuilder<MilkWithCow>& t);
  Ref<Armature> UAC;
  std::shared_ptr<AnimationState> state;

  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;

  /// The bucket's milk picture (first child of its first child), null when it has none.
  static SpriteRenderer* MilkPicture(const Node* bucket);

 protected:
  void Update() override;

 private:
  void GiveBucketBack();
};

}  // namespace tt
