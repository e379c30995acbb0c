#pragma once
#include "engine/base/Event.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Land;
class Node;

/// One of an event zone's alternatives. When its zone draws it, `RadomEvent` is invoked;
/// content binds it (or taps, or other zones) to the operations below.
class RadomEvents : public Component {
 public:
  static void Bind(TypeBuilder<RadomEvents>& t);

  Event<> RadomEvent;
  Ref<tt::Land> Land;
  Vec3 ToPoint;

  /// The first child's children ripen (fade in) one after another.
  void Fructify();
  /// The children from the second on pop up (their taps) one after another.
  void Whack_a_mole();
  void BackToStartingPoint();
  /// Taps this node's own button.
  void PlayAni();
  /// Shows the straw figure's first child.
  void Daocao();
  /// The straw figure fades away in a burst of straw.
  void HitDaocao();
  /// Wrap points: the road piece goes to the end the car is heading for.
  void StartPoint();
  void OverPoint();

 private:
  Node* FindCar() const;
  void MoveLandAhead(Node* car, Vec3 end);
};

}  // namespace tt
