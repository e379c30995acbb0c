/*
 * Shears sheep while the clipper is dragged: each drag event runs tuimao, which looks for a
 * touching sheep, and its answer starts or pauses the hum.
 */
#include "locations/barn/tuimaoji.h"

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "locations/barn/Sheep.h"
#include "services/analytics/MyAnalytics.h"
#include "services/sound/SoundPool.h"

namespace tt {

void tuimaoji::Bind(TypeBuilder<tuimaoji>& t) { t.Field("Sheeps", &tuimaoji::Sheeps); }
TT_REGISTER_COMPONENT(tuimaoji);

void tuimaoji::Start() {
  Myself = GetComponent<OrderContrl>();
  if (auto* drag = GetComponent<ModelDrag>())
    drag->DragEvent.AddListener(this, [this] { OnDragMove(); });
  else
    Log::Error(node()->Path(), ": the clipper needs a ModelDrag");
}

bool tuimaoji::tuimao() {
  if (!Myself || !Myself->boxCollider()) return false;
  for (const auto& sheep : Sheeps) {
    if (!sheep || !sheep->Myself || !sheep->Myself->boxCollider()) continue;
    if (!OrderContrl::Intersects(Myself->boxCollider()->bounds(),
                                 sheep->Myself->boxCollider()->bounds(), node(), sheep->node()))
      continue;
    // The timer runs only on drag events in contact and keeps its rest when the clipper leaves the
    // sheep. After a tuft, steps of 0.2 s take it from 0.7 to 0.5, 0.3, 0.1 and -0.1, and the next
    // call drops another.
    if (timer <= 0) {
      MyAnalytics::LogEvent("羊圈剪羊毛");
      Vec3 at = node()->position();
      sheep->FallWool(at.x, at.y);
      timer = kEvery;
    } else {
      timer -= world()->time().deltaTime;
    }
    // Contact alone counts, with or without a tuft, so the hum does not break off between tufts.
    return true;
  }
  return false;
}

void tuimaoji::OnDragMove() {
  auto& pool = *SoundPool::GetInstance();
  if (!tuimao())
    pool.PauseSound(kSound);
  else if (!pool.IsPlaying(kSound))
    pool.PlaySound(kSound);
}

}  // namespace tt
