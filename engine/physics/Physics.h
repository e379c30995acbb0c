#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"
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
/// their world (axis-aligned) bounds. A ray along z (the town camera's) is answered from
/// a grid of the colliders' bounds in x and y, refiled as their nodes move, so it costs
/// what lies near it rather than every collider.
class Physics : public WorldService {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(World& world);
  ~Physics() override;

  /// The nearest collider the ray enters; a collider the ray starts inside is skipped.
  /// Ties go to the collider enabled first.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers) const;
  /// Every collider the ray enters, nearest first (ties: enabled first).
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     uint32_t layerMask = kAllLayers) const;

  // Kept by the colliders themselves, in OnEnable and OnDisable.
  void Register(Collider* c);
  void Unregister(Collider* c);
  /// Refiles a collider whose shape changed where no transform did.
  void Reshaped(const Collider* c);

 private:
  struct Entry {
    Ref<Collider> collider;  // null: a free slot
    uint64_t serial = 0;     // grows with each enable: the order ties go in
    mutable bool stale = false;
  };
  void NodeMoved(Node& n);
  void MarkStale(int slot);
  /// Refiles what moved since the last question.
  void Refresh() const;
  /// The slots of the colliders the ray may enter.
  void Candidates(const Ray& ray, std::vector<int>& out) const;

  World& world_;
  int listener_;
  uint64_t nextSerial_ = 1;
  std::vector<Entry> entries_;
  std::vector<int> freeSlots_;
  mutable std::vector<int> stale_;
  mutable ColliderGrid grid_;
  mutable std::vector<int> scratch_;
};

}  // namespace tt
