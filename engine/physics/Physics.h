#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"
#include "engine/scene/World.h"

namespace tt {

struct RaycastHit {
  Collider* collider = nullptr;  ///< valid for the length of the calling step only
  Vec3 point;
  float distance = 0;
};

/// 3D queries over the world's enabled colliders on active nodes. Boxes are tested by
/// their world (axis-aligned) bounds.
class Physics : public WorldService {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(World&) {}

  /// The nearest collider the ray enters; a collider the ray starts inside is skipped.
  /// Ties go to the collider enabled first.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers) const;
  /// Every collider the ray enters, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     uint32_t layerMask = kAllLayers) const;

  // Kept by the colliders themselves, in OnEnable and OnDisable.
  void Register(Collider* c) { colliders_.emplace_back(c); }
  void Unregister(Collider* c);

 private:
  std::vector<Ref<Collider>> colliders_;
};

}  // namespace tt
