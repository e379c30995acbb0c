#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace tt {

class ModelDrag;
class MoveCamera;
template <class T>
class TypeBuilder;

/// On every draggable object: while it is carried near the left or right fifth of the
/// screen, the camera scrolls that way until the location's limit comes into view.
class DragMoveCam : public Component {
 public:
  Ref<ModelDrag> drag;
  Vec2 MousePos;
  float CenterX = 0;
  float letf = 0;
  float right = 0;
  bool canMove = true;
  Ref<MoveCamera> moveCamera;
  float CamWithHalf = 0;

  static void Bind(TypeBuilder<DragMoveCam>& t);

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace tt
