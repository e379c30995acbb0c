#pragma once
#include "core/TouchFrame.h"
#include "engine/base/Event.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace tt {

class BoxCollider;
class BoxCollider2D;
class Collider;
class Collider2D;
class Input;
struct Touch;
template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

enum class Dimensionality { _2D = 0, _3D = 1 };
void BindEnum(EnumBuilder<Dimensionality>& e);

/// Moves its node after the one finger that took it and turns that finger's touches
/// into begin, drag, end and click events.
class ModelDrag : public TouchFrame {
 public:
  Dimensionality dimensionality = Dimensionality::_3D;
  Ref<BoxCollider2D> box2D;
  Ref<BoxCollider> box;
  /// Raised while some owning finger moves a dragged object; the camera reads it.
  static inline bool haveClick = false;
  bool isClick = false;
  int FingerID = kFreeFinger;
  Vec3 offset{0, 1, 0};
  Ref<Collider> coll3D;
  Ref<Collider2D> coll2D;
  Event<> BeginEvent;
  Event<> OverEvent;
  Event<> DragEvent;
  Event<> OnClick;
  Vec2 TouchPOS;
  Vec2 FingerClickPos;
  bool Canmove = true;

  static void Bind(TypeBuilder<ModelDrag>& t);
  /// Lets go of the finger that holds it, with no event, for a holder that takes the
  /// object away from under it (the tray seating what a place is left with): that finger
  /// moves nothing from then on.
  void Drop();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LookUpColliders();
  bool HitsThisNode(const Touch& t) const;
  void Claim(const Touch& t, Vec2 world);
  /// Ended or cancelled: a cancelled finger lets go too, but is never a click.
  void Release(const Touch& t, Vec2 world);
  void LetGo(bool click);
  /// Held by a finger that is no longer on the screen.
  bool FingerGone(const Input& input) const;
};

}  // namespace tt
