/*
 * Fades an image out by using the seconds left in `value` directly as its alpha, then destroys the
 * node.
 */
#include "scenes/startup/LoadingPanel.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace tt {

void LoadingPanel::Bind(TypeBuilder<LoadingPanel>& t) { t.Field("value", &LoadingPanel::value); }
TT_REGISTER_COMPONENT(LoadingPanel);

void LoadingPanel::Awake() { image = GetComponent<Image>(); }

void LoadingPanel::Update() {
  if (value > 0) value -= world()->time().deltaTime;
  // The last step can take `value` below zero, so the alpha is held at 0.
  if (image) image->color = Color{1, 1, 1, value > 0 ? value : 0};
  if (value <= 0) Destroy(node());
}

}  // namespace tt
