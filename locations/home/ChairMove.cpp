/*
 * Slides a chair sideways with the finger that pressed it. A touch that begins on the chair claims
 * it through SetTouchID and is remembered in fingerId; later moves of that finger set x until its
 * end frees the chair.
 */
#include "locations/home/ChairMove.h"

#include <algorithm>

#include "core/ModelDrag.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Reflection.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

void ChairMove::Bind(TypeBuilder<ChairMove>& t) {
  t.Field("MinValue", &ChairMove::MinValue).Field("MaxValue", &ChairMove::MaxValue).Field("Source", &ChairMove::Source);
}
TT_REGISTER_COMPONENT(ChairMove);

void ChairMove::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  for (const Touch& t : world()->Get<Input>().touches()) {
    RaycastHit hit;
    if (world()->Get<Physics>().Raycast(cam->ScreenPointToRay(t.position), hit)) {
      if (hit.collider->node() == node() && t.phase == TouchPhase::Began && SetTouchID(t.fingerId)) {
        // This shared flag stays set for the whole drag and is cleared when the finger lifts.
        ModelDrag::haveClick = true;
        fingerId = t.fingerId;
      }
      // Started once rather than every frame the finger is over something, so the
      // sound plays instead of stuttering.
      if (Source && !Source->isPlaying()) Source->Play();
    }
    // From here only the finger's id matters, so the drag goes on when the finger slips off the
    // chair.
    if (t.fingerId != fingerId) continue;
    if (t.phase == TouchPhase::Moved) {
      Vec3 at = node()->position();
      // With the default limits a finger at x 9.3 leaves the chair at 8; MinValue must not exceed
      // MaxValue.
      at.x = std::clamp(cam->ScreenToWorldPoint(t.position).x, MinValue, MaxValue);
      node()->SetPosition(at);
    } else if (t.phase == TouchPhase::Ended) {
      TouchID = fingerId = kFreeFinger;
      ModelDrag::haveClick = false;
    }
  }
}

}  // namespace tt
