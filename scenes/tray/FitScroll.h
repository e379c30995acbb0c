#pragma once
#include "core/FittedRow.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Collider;
class Node;
class ScrollAnimation;

/// On the tray's row: keeps the row as wide as its characters and slides the others
/// aside, half a width each way, when one joins or leaves.
class FitScroll : public FittedRow {
 public:
  Ref<Node> rect;
  Ref<ScrollAnimation> scroll;
  Ref<Collider> Collider_bs;

  static void Bind(TypeBuilder<FitScroll>& t);

  void Fit();
  /// `character` has just been seated in the row at its `endPos`.
  void AddCharacter(Node* character);
  /// `character` has just left the row.
  void MinusCharacter(Node* character);

 protected:
  void Start() override;

 private:
  void Slide(Node* character, float sign);
};

}  // namespace tt
