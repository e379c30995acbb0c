#pragma once
#include <vector>

#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class SpriteRenderer;

/// Where a node's lowest point is read from.
enum class Gift { Renderer = 0, Collider = 1, Position = 2, LocalPosition = 3, Collider2d = 4 };
void BindEnum(EnumBuilder<Gift>& e);

/// On scenery at start: gives the node the depth its lowest point calls for (lower on
/// the screen draws in front), then removes itself.
class StartSurePos : public Component {
 public:
  Gift accordingto = Gift::Renderer;
  Vec3 Center;
  std::vector<Ref<SpriteRenderer>> renderers;
  std::vector<Vec3> vectors;

  static void Bind(TypeBuilder<StartSurePos>& t);

 protected:
  void Start() override;

 private:
  void FindLowest();
};

}  // namespace tt
