#pragma once
#include "engine/base/Vec3.h"

namespace tt {

/// Unit quaternion. Euler angles are in degrees and follow the Z, then X, then Y
/// application order of common game engines.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(float x, float y, float z);
  static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quat Slerp(Quat a, Quat b, float t);
  static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle in degrees between two rotations.
  static float Angle(Quat a, Quat b);

  /// Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;
  Quat Normalized() const;

  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const;
  /// Equal when the rotations are (nearly) the same.
  bool operator==(Quat o) const { return Dot(*this, o) > 0.999999f || Dot(*this, o) < -0.999999f; }
  bool operator!=(Quat o) const { return !(*this == o); }
};

}  // namespace tt
