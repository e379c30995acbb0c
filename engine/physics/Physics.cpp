/*
 * Answers ray questions in two stages: Candidates gathers slots, then each slot's collider is
 * tested with its own Raycast. A slot is both the index into entries_ and the id in grid_, so the
 * two must agree. Movement only marks a slot stale; the grid catches up in Refresh, when the next
 * ray along z asks.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace tt {

Physics::Physics(World& world) : world_(world) {
  listener_ = world_.AddTransformListener([this](Node& n) { NodeMoved(n); });
}

Physics::~Physics() { world_.RemoveTransformListener(listener_); }

void Physics::Register(Collider* c) {
  // Registering again starts afresh with a new serial, so the collider then loses ties to those
  // already enabled.
  if (c->physicsSlot_ >= 0) Unregister(c);
  int slot;
  if (freeSlots_.empty()) {
    slot = static_cast<int>(entries_.size());
    entries_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  entries_[slot] = {c, nextSerial_++, false};
  c->physicsSlot_ = slot;
  c->node()->WatchTransform();
  MarkStale(slot);
}

void Physics::Unregister(Collider* c) {
  const int slot = c->physicsSlot_;
  if (slot < 0 || slot >= static_cast<int>(entries_.size()) || entries_[slot].collider != c) return;
  // Balances the WatchTransform in Register.
  c->node()->UnwatchTransform();
  c->physicsSlot_ = -1;
  grid_.Unfile(slot);
  entries_[slot] = {};
  // The cleared entry is no longer flagged stale, so a slot left in this list would be listed
  // twice once it is reused and marked.
  std::erase(stale_, slot);
  freeSlots_.push_back(slot);
}

void Physics::Reshaped(const Collider* c) {
  const int slot = c->physicsSlot_;
  if (slot >= 0 && slot < static_cast<int>(entries_.size()) && entries_[slot].collider == c)
    MarkStale(slot);
}

void Physics::NodeMoved(Node& n) {
  for (const auto& comp : n.components())
    if (auto* c = dynamic_cast<Collider*>(comp.get())) Reshaped(c);
}

void Physics::MarkStale(int slot) {
  // The flag keeps a slot in stale_ at most once, however often its node moves between questions.
  if (entries_[slot].stale) return;
  entries_[slot].stale = true;
  stale_.push_back(slot);
}

void Physics::Refresh() const {
  std::vector<int> todo;
  // Taking the list first means a slot newly marked while bounds() runs goes to the fresh list,
  // not the one being walked.
  todo.swap(stale_);
  for (int slot : todo) {
    const Entry& e = entries_[slot];
    if (Collider* c = e.collider.get()) grid_.File(slot, c->bounds());
    e.stale = false;
  }
}

void Physics::Candidates(const Ray& ray, std::vector<int>& out) const {
  out.clear();
  // Along z, x and y stay constant, so one cell holds the answer. A slanted ray may cross many
  // cells, so it tries each occupied slot instead.
  if (ray.direction.x == 0 && ray.direction.y == 0) {
    Refresh();
    grid_.Near(ray.origin.x, ray.origin.y, out);
    return;
  }
  for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot)
    if (entries_[slot].collider) out.push_back(slot);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            uint32_t layerMask) const {
  Candidates(ray, scratch_);
  std::vector<std::pair<uint64_t, RaycastHit>> found;
  for (int slot : scratch_) {
    Collider* c = entries_[slot].collider.get();
    float d;
    if (c && InLayerMask(c->node()->layer(), layerMask) && c->Raycast(ray, maxDistance, d))
      found.push_back({entries_[slot].serial, {c, ray.GetPoint(d), d}});
  }
  // Hits at distances 2, 5, 5 with serials 7, 9, 3 come out in serial order 7, 3, 9.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
    return a.first < b.first;
  });
  std::vector<RaycastHit> hits;
  hits.reserve(found.size());
  for (auto& f : found) hits.push_back(f.second);
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) const {
  hit = {};
  Candidates(ray, scratch_);
  bool found = false;
  uint64_t bestSerial = 0;
  for (int slot : scratch_) {
    Collider* c = entries_[slot].collider.get();
    float d;
    if (!c || !InLayerMask(c->node()->layer(), layerMask) || !c->Raycast(ray, maxDistance, d))
      continue;
    const uint64_t serial = entries_[slot].serial;
    // Slots are reused and the grid has no set order, so a tie is settled by serial, not by which
    // candidate came first.
    if (!found || d < hit.distance || (d == hit.distance && serial < bestSerial)) {
      hit = {c, ray.GetPoint(d), d};
      bestSerial = serial;
    }
    found = true;
  }
  return found;
}

}  // namespace tt
