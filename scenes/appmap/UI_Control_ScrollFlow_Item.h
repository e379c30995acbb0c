#pragma once
#include "engine/base/Color.h"
#include "engine/base/Vec3.h"
#include "engine/scene/Component.h"

namespace tt {

class Image;
class Node;
class UI_Control_ScrollFlow;
template <class T>
class TypeBuilder;

/// One item of the carousel: its position value `v` decides where it stands, how big
/// it is and how opaque, through the carousel's curves.
class UI_Control_ScrollFlow_Item : public Component {
 public:
  Ref<UI_Control_ScrollFlow> parent;
  Ref<Node> rect;
  Ref<Image> img;
  float v = 0;
  Vec3 p;
  Vec3 s;
  float sv = 0;
  Color color;

  static void Bind(TypeBuilder<UI_Control_ScrollFlow_Item>& t);
  void Init(UI_Control_ScrollFlow* owner);
  /// Moves the item's position value by `value` and places it for the new value.
  void Drag(float value);
};

}  // namespace tt
