#pragma once
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class AudioSource;
class BoxCollider;
class Collider;
class DragMoveCam;
class FitScroll;
class ModelDrag;
class Node;
class OrderContrl;
class ScrollRect;
class character;

/// A character that can sit in the tray: a steep upward drag takes it out into the place,
/// a drop on the tray seats it again, and the scene switcher sends it to and from its
/// saved spot in each place.
class ScrollItem : public Component {
 public:
  Ref<ModelDrag> Drag;
  Ref<Node> GridRect;
  Ref<BoxCollider> ScrollSR;
  Vec2 endPos;
  Vec3 startTouchPos, touchPos;
  Event<> OutEvent;
  Ref<ScrollRect> scroll;
  Ref<Node> Grid;
  Ref<BoxCollider> this_Coll;
  Ref<OrderContrl> order;
  Ref<DragMoveCam> dragMoveCam;
  Ref<tt::character> character;
  Ref<FitScroll> fitScroll;
  Ref<Collider> _Collider;
  Ref<AudioSource> source;
  Tween tweener;
  Ref<Node> yz;

  static void Bind(TypeBuilder<ScrollItem>& t);

  bool IsSeated() const;
  /// Width of its place in the row.
  float Width() const;

  void OnTouchDrag();
  void MouseUp();
  /// Entering the place `Sn`: a character with a spot saved there stands on it again.
  void ToScene(const std::string& Sn);
  /// Leaving the place it stands in: its spot is saved and it sits in the tray again.
  void ToGrid();

 protected:
  void Start() override;

 private:
  void LeaveTray();
  void PlaceInRow();
  void PlaceAlongRow();
  void SetLayerAll(int layer);
  bool OverTray() const;
};

}  // namespace tt
