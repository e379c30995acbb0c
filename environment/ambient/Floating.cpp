/*
 * Drives a node's height from a cosine around a stored rest position. Both enabling and starting
 * store that position, and each update rebuilds the node's place from it, so the offsets do not
 * pile up.
 */
#include "environment/ambient/Floating.h"

#include <cmath>

#include "core/ObjProperty.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Floating::Bind(TypeBuilder<Floating>& t) {
  t.Field("radian", &Floating::radian)
      .Field("perRadian", &Floating::perRadian)
      .Field("radius", &Floating::radius)
      .Field("delay", &Floating::delay)
      .Method("DestorySelf", &Floating::DestorySelf);
}
TT_REGISTER_COMPONENT(Floating);

void Floating::Awake() { obj = GetComponent<ObjProperty>(); }

void Floating::OnEnable() {
  oldPos = node()->localPosition();
  if (!obj) return;
  float slant = static_cast<float>(Random::Range(-12, 13));
  tweener = Tweens::Rotate(node(), {0, 0, slant}, 0.6f, RotateMode::Fast);
}

void Floating::Start() { oldPos = node()->localPosition(); }

void Floating::Update() {
  // The phase stands still until the delay has run out.
  if (delay > 0) {
    delay -= world()->time().deltaTime;
    return;
  }
  // A fixed step per update, so the pace of the bob follows the frame rate.
  radian += perRadian;
  if (oldPos.z > 20) oldPos.z = 0;
  node()->SetLocalPosition(oldPos + Vec3{0, std::cos(radian) * radius, 0});
}

void Floating::DestorySelf() { Destroy(this); }

}  // namespace tt
