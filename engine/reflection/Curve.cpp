/*
 * Evaluates a keyframed curve by scanning for the two keys around `t` and blending them; without
 * keys the result is 0.
 */
#include "engine/reflection/Curve.h"

#include <cstddef>

namespace tt {

float Curve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The clamps above leave `t` before the last key, so the scan ends inside `keys`.
  std::size_t i = 1;
  while (keys[i].time < t) ++i;
  const CurveKey& a = keys[i - 1];
  const CurveKey& b = keys[i];
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (t - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace tt
