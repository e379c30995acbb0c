#pragma once
#include <vector>

namespace tt {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// A keyframed curve, cubic Hermite between keys; clamped outside the first and last.
struct Curve {
  std::vector<Keyframe> keys;
  float Evaluate(float t) const;
};

}  // namespace tt
