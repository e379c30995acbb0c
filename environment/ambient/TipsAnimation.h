#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class SpriteRenderer;

/// A hint that swells gently for ever and, from a random moment on, shows for 3 s,
/// fades and stays away for 8 s.
class TipsAnimation : public Component {
 public:
  static void Bind(TypeBuilder<TipsAnimation>& t);
  Ref<SpriteRenderer> sr;
  float dealyTime = 0;

 protected:
  void Start() override;

 private:
  Routine Cycle();
};

}  // namespace tt
