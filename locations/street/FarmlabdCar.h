#pragma once
#include "engine/base/Bounds.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;
class OrderContrl;

/// A wagon of the farm car. Released with its right end next to the left end of the
/// car's last piece, it couples: it stops being a placeable thing, becomes a child of the
/// car node ("car", under the location root) and slides into place. The car's first five
/// children are its own parts, so the third wagon is its eighth child; that one sets the
/// whole train off, out and back and out again.
class FarmlabdCar : public Component {
 public:
  static void Bind(TypeBuilder<FarmlabdCar>& t);

  Ref<Node> Car;
  Bounds bounds;
  Ref<OrderContrl> Myself;

  /// Takes the bounds of the car's last piece (first frame, and each time the wagon is taken).
  void StartDrag();
  /// On release: couples the wagon when it is close enough.
  void Test();
  /// Slides a coupled wagon into place; called 0.1 s after coupling.
  void test2();

 protected:
  void Start() override;
};

}  // namespace tt
