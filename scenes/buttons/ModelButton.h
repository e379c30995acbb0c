#pragma once
#include "core/TouchFrame.h"
#include "engine/base/Event.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class BoxCollider;
class Collider2D;
struct Touch;

enum class _Space { _2D = 0, _3D = 1 };
void BindEnum(EnumBuilder<_Space>& e);

/// A tappable thing in the world. It claims the finger that lands on it and clicks when
/// that finger lifts over it (or at once on press); a finger that slides instead is
/// handed to the thing's drag or to the camera pan, so a button never blocks dragging.
class ModelButton : public TouchFrame {
 public:
  Ref<BoxCollider> Box;
  Ref<Collider2D> Box2D;
  Event<> MyOnClick;
  bool isClick = false;
  _Space _space = _Space::_3D;
  Vec3 MouseDownPos;
  int FingerID = kFreeFinger;
  bool TouchUpExecute = true;

  static void Bind(TypeBuilder<ModelButton>& t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool HitsThisNode(const Touch& t) const;
  void HandOver(int finger);
};

}  // namespace tt
