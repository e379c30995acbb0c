#pragma once
#include "engine/base/Vec3.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;
template <class T>
class TypeBuilder;

/// On the main camera on the street: keeps the camera on a target node (the car).
class CamTarget : public Component {
 public:
  Ref<Node> Target;
  Vec3 offset;

  static void Bind(TypeBuilder<CamTarget>& t);

 protected:
  void Update() override;
};

}  // namespace tt
