/*
 * Steps an alpha value up or down by elapsed time and writes it to an image, with the colour held
 * at white.
 */
#include "environment/ambient/SpriteAlpha.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace tt {

void SpriteAlpha::Bind(TypeBuilder<SpriteAlpha>& t) {
  t.Field("Logo", &SpriteAlpha::Logo).Field("alpha", &SpriteAlpha::alpha).Field("Speed", &SpriteAlpha::Speed);
}
TT_REGISTER_COMPONENT(SpriteAlpha);

void SpriteAlpha::Update() {
  // Tested before the step, so a limit can be passed by one step: 0.31 less 0.02 is drawn as 0.29.
  if (alpha <= 0.3f) change = true;
  if (alpha >= 1) change = false;
  const float step = Speed * world()->time().deltaTime;
  alpha += change ? step : -step;
  if (Logo) Logo->color = Color{1, 1, 1, alpha};
}

}  // namespace tt
