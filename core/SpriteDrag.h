#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace tt {

class SpriteRenderer;

/// Moves its sprite after the primary pointer while the pointer holds it.
class SpriteDrag : public Component {
 public:
  Ref<SpriteRenderer> SR;
  bool isDrag = false;
  Vec2 offset;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tt
