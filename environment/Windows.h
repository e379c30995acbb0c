#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;

/// Keeps its node level with the main camera (plus `Offset`) while the camera is between
/// `Left` and `Right`, and parked at the nearer end outside them: a view seen through a
/// window, or anything that should stay in sight while the place pans.
class Windows : public Component {
 public:
  Ref<Node> MainCam;
  float Offset = 0;
  float Left = 6;
  float Right = 21;

  static void Bind(TypeBuilder<Windows>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Place();
};

}  // namespace tt
