#pragma once
#include "core/TouchFrame.h"
#include "engine/base/Vec2.h"

namespace tt {

class BoxCollider;
class Node;
template <class T>
class TypeBuilder;

/// The app map: two 24-unit panels under the holder, dragged sideways by any finger
/// (the newest one takes over); a panel pushed past ±24 jumps beyond the other one, so
/// the landscape never runs out.
class Map : public TouchFrame {
 public:
  Ref<BoxCollider> box;
  int FingerID = kFreeFinger;
  Ref<Node> child_1;
  Ref<Node> child_2;
  Vec2 StartPos;

  static void Bind(TypeBuilder<Map>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  static void Wrap(Node* moved, const Node* other);
};

}  // namespace tt
