#pragma once
#include "engine/base/Vec3.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;
template <class T>
class TypeBuilder;

/// Follows a target's x between fixed bounds, keeping its own height.
class FollowTargetX : public Component {
 public:
  Ref<Node> Target;
  Vec3 offset;

  static void Bind(TypeBuilder<FollowTargetX>& t);

 protected:
  void Update() override;
};

}  // namespace tt
