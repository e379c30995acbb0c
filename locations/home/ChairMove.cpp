#include "locations/home/ChairMove.h"

#include <algorithm>

#include "core/ModelDrag.h"
#include "core/TouchHits.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

void ChairMove::Bind(TypeBuilder<ChairMove>& t) {
  t.Field("MinValue", &ChairMove::MinValue)
      .Field("MaxValue", &ChairMove::MaxValue)
      .Field("Source", &ChairMove::Source);
}
TT_REGISTER_COMPONENT(ChairMove);

void ChairMove::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  const auto& touches = world()->Get<Input>().touches();
  // Its finger ended in a frame the chair did not see (the home was left while it was
  // held): let go, or no finger could take the chair again.
  if (fingerId >= 0 && std::none_of(touches.begin(), touches.end(),
                                    [this](const Touch& t) { return t.fingerId == fingerId; }))
    LetGo();
  for (const Touch& t : touches) {
    if (Collider* hit = world()->Get<TouchHits>().Hit3D(t)) {
      // Only a free chair is taken: it stays with the finger that first touched it.
      if (hit->node() == node() && t.phase == TouchPhase::Began && TouchID < 0 &&
          SetTouchID(t.fingerId)) {
        ModelDrag::haveClick = true;
        fingerId = t.fingerId;
      }
      // Started once rather than every frame the finger is over something, so the
      // sound plays instead of stuttering.
      if (Source && !Source->isPlaying()) Source->Play();
    }
    if (t.fingerId != fingerId) continue;
    if (t.phase == TouchPhase::Moved) {
      Vec3 at = node()->position();
      at.x = std::clamp(cam->ScreenToWorldPoint(t.position).x, MinValue, MaxValue);
      node()->SetPosition(at);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      LetGo();
    }
  }
}

void ChairMove::LetGo() {
  TouchID = fingerId = kFreeFinger;
  ModelDrag::haveClick = false;
}

}  // namespace tt
