#pragma once
#include <memory>
#include <vector>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace tt {

class Armature;
struct Sprite;

/// A fruit tree: every child but the last is a fruit slot, the last carries the leaves.
/// It grows one fruit a slot, rustles at each pick and grows a new crop a second after
/// the last fruit is gone.
class Tree : public Component {
 public:
  NodeTemplate Template;
  /// The kinds of fruit a tree with `random` draws from.
  std::vector<std::shared_ptr<Sprite>> FruitSprites;
  std::shared_ptr<Sprite> FruitSprite;
  /// The kind drawn last.
  int index = -1;
  Ref<Armature> Leaf;
  bool random = false;
  /// Fruits hanging when last counted.
  int count = 0;

  /// Grows fruit when the tree is empty.
  void OnClick();
  int Hanging() const;
  bool Empty() const;

  static void Bind(TypeBuilder<Tree>& t);

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  /// A kind other than the last one; with fewer than two kinds there is no other.
  std::shared_ptr<Sprite> DrawKind();
  /// Fills the slots from `nextSlot_` with `growing_`, one every half second.
  Routine Grow();
  /// The kind of the crop now growing; empty when none grows.
  std::shared_ptr<Sprite> growing_;
  int nextSlot_ = 0;
};

}  // namespace tt
