#pragma once
#include <climits>
#include <vector>

#include "core/ObjType.h"
#include "engine/base/Event.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace tt {

class Collider2D;
class Node;
class OrderContrl;
class ParticleSystem;
template <class T>
class TypeBuilder;

/// A vessel that dropped objects are offered to: it takes one in (parents it and
/// settles it into place) or refuses it, which sends it back to placement.
class Container : public Component {
 public:
  int MaxCount = 1;
  int NowCount = 0;
  bool IsInfinite = false;
  Ref<Collider2D> collider2d;
  std::vector<ObjType> ComeIntypes{ObjType::food, ObjType::human, ObjType::other, ObjType::clothes};
  Ref<ParticleSystem> particle;
  Ref<OrderContrl> MyselfOrder;
  /// The object accepted last; kept after it leaves.
  Ref<OrderContrl> ChildOrder;
  bool Lose_sight_of_Width = false;
  Event<> ComeInEvents;
  Event<> ComeOutEvents;
  Ease FallEase = Ease::OutBounce;
  MaskInteraction maskInteraction = MaskInteraction::None;
  /// Objects settle on the top edge of `collider2d` instead of its bottom edge.
  bool Up = false;

  /// `LastParent` is the vessel the object was last put into, or none.
  virtual void ComeIn(Node* LastParent, OrderContrl* orderContrl);
  /// Called while the lifted object is still a child of the container.
  virtual void ComeOut();
  void StepWithCount();
  bool IsAllowType(ObjType type) const;
  void Stain();
  void ClearStain();

  static void Bind(TypeBuilder<Container>& t);

 protected:
  void Awake() override;
  /// Logs the first debug line and checks both parties; false when one is missing.
  bool Announce(OrderContrl* orderContrl) const;
  void Refuse(OrderContrl* orderContrl);
  /// The common start of a ComeIn: announce, count the step, and refuse an object of a
  /// kind or width not taken, or coming back from this very container. `placed` adds a
  /// container's own condition. False when the object was refused (or is missing);
  /// an admitted object's running tweens are stopped.
  bool Admit(Node* LastParent, OrderContrl* orderContrl, bool placed = true);
  /// Sends the previous object back to placement when the container is full.
  void EvictIfFull();
  /// Narrower than the container, unless widths are not looked at.
  bool FitsWidth(const OrderContrl& orderContrl) const;
  /// Parents and settles an accepted object with its box bottom (or top) on `restY`.
  void Settle(OrderContrl& orderContrl, float restY, bool topOnRest);
};

}  // namespace tt
