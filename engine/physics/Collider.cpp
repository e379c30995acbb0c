/*
 * Gates world bounds and ray tests on the collider being active and enabled, and ties its
 * registration with the Physics service to enabling and disabling.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/reflection/Reflection.h"

namespace tt {

Bounds Collider::bounds() const { return isActiveAndEnabled() ? WorldBounds() : Bounds{}; }

bool Collider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
  if (!isActiveAndEnabled()) return false;
  const Bounds b = WorldBounds();
  if (b.Contains(ray.origin)) return false;
  // Slab test: the entry is the latest of the three axes' entries.
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const Vec3 lo3 = b.min(), hi3 = b.max();
  const float lo[3] = {lo3.x, lo3.y, lo3.z}, hi[3] = {hi3.x, hi3.y, hi3.z};
  // Starting enter at 0 rules out boxes behind the origin: their exit is negative, so enter >
  // exit.
  float enter = 0, exit = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces has no crossing to divide for: it lies between them or
    // misses the box.
    if (d[i] == 0) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  if (enter > maxDistance) return false;
  distance = enter;
  return true;
}

void Collider::OnEnable() { world()->Get<Physics>().Register(this); }

// Does nothing when the world has no Physics service.
void Collider::OnDisable() {
  if (auto* physics = world()->TryGet<Physics>()) physics->Unregister(this);
}

void Collider::Bind(TypeBuilder<Collider>& t) { t.Field("isTrigger", &Collider::isTrigger); }

}  // namespace tt
