#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/scene/World.h"

namespace tt {

struct RaycastHit2D {
  Collider2D* collider = nullptr;  ///< valid for the length of the calling step only
  Vec2 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

/// 2D queries, triggers and wheel joints over the world's enabled colliders on active
/// nodes. Where several colliders are equally near, the front-most (smaller world z)
/// comes first, then the one enabled first.
///
/// Each physics step: wheel joints move their bodies, then trigger callbacks run. A pair
/// of colliders triggers when they overlap, at least one is a trigger and at least one
/// has a Rigidbody2D (not the same one). Exits come first, then enters (first step of an
/// overlap) and stays (every later step). Every component of each collider's node, and of
/// its body's node when that is another, gets the other collider, enabled or not. A
/// collider disabled, deactivated or destroyed while overlapping gets its exits at once.
class Physics2D : public WorldService {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics2D(World& world);
  ~Physics2D() override;

  /// The first collider along the ray; one that contains the origin is hit at distance
  /// 0. A zero direction finds only colliders containing the origin.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                       uint32_t layerMask = kAllLayers) const;
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       uint32_t layerMask = kAllLayers) const;
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers) const;
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers) const;

  // Kept by the colliders and joints themselves, in OnEnable and OnDisable.
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(WheelJoint2D* j) { joints_.emplace_back(j); }
  void Unregister(WheelJoint2D* j);

 private:
  struct Entry {
    Ref<Collider2D> collider;
    uint64_t serial;  // never reused, so a pair is known across steps without addresses
  };
  struct Contact {
    Ref<Collider2D> a, b;
    uint64_t serialA, serialB;  // serialA < serialB
  };
  enum class Callback { Enter, Stay, Exit };

  void Step();
  void DriveJoints(float dt);
  void UpdateTriggers();
  std::vector<Contact> FindOverlaps() const;
  bool HasContact(uint64_t a, uint64_t b) const;
  bool RemoveContact(const Contact& k);
  static void Deliver(Callback kind, const Contact& c);
  static void DeliverSide(Callback kind, Collider2D& self, const Ref<Collider2D>& other);

  World& world_;
  int hook_;
  std::vector<Entry> colliders_;
  uint64_t nextSerial_ = 1;
  std::vector<Contact> contacts_;
  std::vector<Ref<WheelJoint2D>> joints_;
};

}  // namespace tt
