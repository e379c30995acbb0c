#include "core/OrderContrl.h"
#include "engine/render/SpriteRenderer.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr float kStainSeconds = 10;
constexpr int kStainSound = 5;
}  // namespace

// The countdown and the overlay's colour are kept by the object's frame step.
void OrderContrl::Stain() {
  if (!Wz) return;
  WashStain_time = kStainSeconds;
  SoundPool::GetInstance()->PlaySound(kStainSound);
}

}  // namespace tt
