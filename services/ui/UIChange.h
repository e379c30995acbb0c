#pragma once
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tt {

class SpriteRenderer;

/// Grows a UI element by a fifth while the pointer is over it.
class UIChange : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  Ref<tt::SpriteRenderer> SpriteRenderer;
  Vec3 StartScale;

  static void Bind(TypeBuilder<UIChange>& t);
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void Awake() override;
};

}  // namespace tt
