#pragma once
#include <algorithm>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/base/Mathf.h"

namespace tt {

inline float MixKeys(float a, float b, float t) { return LerpUnclamped(a, b, t); }
inline Vec3 MixKeys(Vec3 a, Vec3 b, float t) { return Vec3::LerpUnclamped(a, b, t); }
inline Color MixKeys(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

/// The track's value at `time`: held flat before the first and after the last key.
/// The track must not be empty.
template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time) {
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe<T>& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  auto prev = next - 1;
  if (next == keys.end() || prev->curve == TweenCurve::Step || next->time <= prev->time)
    return prev->value;
  return MixKeys(prev->value, next->value, (time - prev->time) / (next->time - prev->time));
}

template <class T>
bool KeysInOrder(const std::vector<Keyframe<T>>& keys) {
  return std::is_sorted(keys.begin(), keys.end(),
                        [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
}

}  // namespace tt
