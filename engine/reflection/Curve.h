#pragma once
#include <vector>

namespace tt {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// A keyframed curve, cubic Hermite between keys; clamped outside the first and last.
struct Curve {
  std::vector<CurveKey> keys;
  float Evaluate(float t) const;
};

}  // namespace tt
