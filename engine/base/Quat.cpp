/*
 * Rotation maths: building quaternions from an axis or Euler angles, turning vectors, reading
 * angles back and blending. Euler and EulerAngles depend on the same axis order, so a change to
 * one needs a matching change to the other.
 */
#include "engine/base/Quat.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace tt {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  // Quaternions store the half angle: 90 degrees about up gives y and w of about 0.707 each.
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float ex, float ey, float ez) {
  // The rightmost factor acts on a vector first, which gives the Z, X, Y order.
  return AngleAxis(ey, Vec3::up()) * AngleAxis(ex, Vec3::right()) * AngleAxis(ez, Vec3::forward());
}

Quat Quat::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Vec3 Quat::operator*(Vec3 v) const {
  // Gives the same result as q * v * inverse(q) with two cross products, provided the quaternion
  // has unit length.
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Vec3 Quat::EulerAngles() const {
  // Rotation matrix entries of q = Ry * Rx * Rz.
  Quat q = Normalized();
  float m12 = 2 * (q.y * q.z - q.w * q.x);  // row 1, col 2
  float sx = -m12;
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  sx = Clamp(sx, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  // The four entries used here all carry the cosine of the pitch. Near 90 degrees up or down they
  // shrink towards zero and atan2 would read mostly rounding noise.
  if (std::fabs(sx) < 0.9999f) {
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    float m01 = 2 * (q.x * q.y - q.w * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    ey = 0;  // gimbal lock: the yaw is folded into the roll
    ez = std::atan2(-m01, m00);
  }
  return {Repeat360(ex * kRad2Deg), Repeat360(ey * kRad2Deg), Repeat360(ez * kRad2Deg)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(th) approaches zero, so a straight blend, normalized again,
  // replaces the division by it.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::Angle(Quat a, Quat b) {
  float d = std::fabs(Dot(a, b));
  return d > 0.999999f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * kRad2Deg;
}

}  // namespace tt
