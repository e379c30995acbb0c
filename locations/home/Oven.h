#pragma once
#include "engine/content/NodeTemplate.h"
#include "core/Container.h"

namespace tt {

/// The oven: its door opens and closes on taps, it takes food in only while open, and
/// closing the door bakes what is inside, once.
class Oven : public Container {
 public:
  static void Bind(TypeBuilder<Oven>& t);
  static constexpr float kBakeSeconds = 2;

  Ref<Node> Open_Door, Close_Door;
  Ref<Node> Fire;
  /// Makes the steam that marks a baked thing.
  NodeTemplate Template;
  Ref<Node> progress_bar;
  int Count = 0;

  void OnClick();
  void RedBtn();
  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;
  void ComeOut() override;

 private:
  bool DoorOpen() const;
  void FinishBaking(Ref<OrderContrl> baked, Ref<Node> steam);
};

}  // namespace tt
