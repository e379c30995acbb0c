/*
 * Turns a fraction of a cycle into an eased fraction of the change, and gives the curves their
 * names for reflection.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/reflection/Reflection.h"

namespace tt {
namespace {

// Four parabolas with minima at 0, 0.75, 0.9375 and 0.984375 that meet at 1. Since d * d equals k,
// the first reaches 1 exactly at t = 1 / d. For t = 0.5 the second gives 7.5625 * 0.04545^2 +
// 0.75, about 0.766.
float OutBounce(float t) {
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump.
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
  }
  return t;
}

void BindEnum(EnumBuilder<Ease>& e) {
  e.Value("Linear", Ease::Linear).Value("InQuad", Ease::InQuad).Value("OutQuad", Ease::OutQuad)
      .Value("InOutQuad", Ease::InOutQuad).Value("OutBounce", Ease::OutBounce)
      .Value("InOutSine", Ease::InOutSine);
}

}  // namespace tt
