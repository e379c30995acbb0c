/*
 * The three-float counterpart of Vec2, adding cross product, interpolation and stepping towards a
 * target. A Vec2 converts to it silently with z at 0, while the way back must be spelled out
 * because it loses z. Equality comes in the same tolerant and exact forms as in Vec2.
 */
#pragma once
#include <cmath>

#include "engine/base/Vec2.h"

namespace tt {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines we mirror
  constexpr explicit operator Vec2() const { return {x, y}; }
  constexpr Vec2 xy() const { return {x, y}; }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vec3 Normalized() const {
    float m = Magnitude();
    // The result has length 1 or is zero, so callers that need a real direction must handle the
    // zero case.
    return m > 1e-5f ? *this / m : Vec3{};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vec3 Cross(Vec3 a, Vec3 b) {
    // Argument order sets the sign: right cross up gives forward, up cross right gives its
    // negative. Parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
  // Values of t outside 0 to 1 carry on along the line: t = 2 lands as far beyond b as b is from
  // a.
  static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
    Vec3 d = target - cur;
    float m = d.Magnitude();
    // Returning target itself makes arrival exact and prevents overshoot. The zero test guards the
    // division below when maxDelta is negative. From 0 towards 10 on x with a maxDelta of 3, the
    // step ends at 3.
    if (m <= maxDelta || m == 0) return target;
    return cur + d / m * maxDelta;
  }

  /// Tolerant equality: distance below 1e-5 (squared below 1e-10); NaN never equal.
  bool operator==(Vec3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
  bool operator!=(Vec3 o) const { return !(*this == o); }
  // Compares without tolerance, so it notices changes that == ignores.
  bool ExactlyEquals(Vec3 o) const { return x == o.x && y == o.y && z == o.z; }

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace tt
