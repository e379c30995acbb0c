/*
 * Tests a ray against each registered collider in the layer mask, so a query's cost grows with the
 * number of colliders. Raycast keeps the nearest hit as it goes; RaycastAll gathers and sorts.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace tt {

void Physics::Unregister(Collider* c) {
  // Sweeps out dead references in the same pass.
  std::erase_if(colliders_, [c](const Ref<Collider>& r) { return !r || r == c; });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            uint32_t layerMask) const {
  std::vector<RaycastHit> hits;
  for (auto& ref : colliders_) {
    Collider* c = ref.get();
    float d;
    if (c && InLayerMask(c->node()->layer(), layerMask) && c->Raycast(ray, maxDistance, d))
      hits.push_back({c, ray.GetPoint(d), d});
  }
  // Stable, so equal distances stay in registration order, matching the strict < in Raycast.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) const {
  // Cleared first, so a miss leaves no collider from an earlier query.
  hit = {};
  bool found = false;
  for (auto& ref : colliders_) {
    Collider* c = ref.get();
    float d;
    if (!c || !InLayerMask(c->node()->layer(), layerMask) || !c->Raycast(ray, maxDistance, d))
      continue;
    if (!found || d < hit.distance) hit = {c, ray.GetPoint(d), d};
    found = true;
  }
  return found;
}

}  // namespace tt
