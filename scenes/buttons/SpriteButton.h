#pragma once
#include <vector>

#include "core/TouchFrame.h"
#include "engine/base/Event.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class SpriteRenderer;

/// Fires as soon as a finger comes down inside its sprite's bounds.
class SpriteButton : public TouchFrame {
 public:
  Ref<SpriteRenderer> Sr;
  Event<> MyOnClick;
  std::vector<Ref<SpriteRenderer>> AllSpriteBtn;
  int MaxLayer = -10000;

  static void Bind(TypeBuilder<SpriteButton>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool reported_ = false;
};

}  // namespace tt
