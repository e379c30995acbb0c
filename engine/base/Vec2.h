/*
 * A two-float vector passed by value, with arithmetic, length helpers and two kinds of equality.
 * Length, distance and == all build on SqrMagnitude. Because == tests closeness, it is not
 * transitive: a may equal b and b equal c while a and c differ.
 */
#pragma once
#include <cmath>

namespace tt {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Has no check for zero; a caller such as Normalized tests the divisor first.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vec2 Normalized() const {
    float m = Magnitude();
    // A vector too short to have a dependable direction becomes zero instead of being divided by a
    // tiny length.
    return m > 1e-5f ? *this / m : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

  /// Tolerant equality: distance below 1e-5 (squared below 1e-10); NaN never equal.
  bool operator==(Vec2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
  bool operator!=(Vec2 o) const { return !(*this == o); }
  // For telling apart values that == would treat as the same, such as a move of 0.000001.
  bool ExactlyEquals(Vec2 o) const { return x == o.x && y == o.y; }

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace tt
