/*
 * Answers 2D ray and point queries and, through a hook on the physics step, drives wheel joints
 * and then trigger callbacks. Overlaps are found after the joints have moved their bodies, so
 * callbacks reflect the new positions. contacts_ carries the overlapping pairs from step to step,
 * keyed by serials; disabling a collider also edits it, even from inside a callback, which is why
 * the trigger code works on snapshots and checks again before it delivers.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/Polygon2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"

namespace tt {
namespace {

float FrontZ(const Collider2D* c) { return c->node()->position().z; }

// Hits equal in distance and z count as neither before the other, so the stable sort leaves them
// in registration order.
bool Before(const RaycastHit2D& a, const RaycastHit2D& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return FrontZ(a.collider) < FrontZ(b.collider);
}

bool FlatOverlap(const Bounds& a, const Bounds& b) {
  Vec3 a0 = a.min(), a1 = a.max(), b0 = b.min(), b1 = b.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y;
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::PhysicsStep, [this] { Step(); });
}

Physics2D::~Physics2D() { world_.RemoveHook(hook_); }

// A collider that is enabled again gets a new serial and goes to the back, so its old pairs are
// not taken for current ones.
void Physics2D::Register(Collider2D* c) { colliders_.push_back({c, nextSerial_++}); }

void Physics2D::Unregister(Collider2D* c) {
  std::erase_if(colliders_, [c](const Entry& e) { return !e.collider || e.collider == c; });
  // The pairs leave contacts_ before any Exit is delivered, so a handler that disables the other
  // collider cannot end the same pair twice.
  std::vector<Contact> ended;
  std::erase_if(contacts_, [&](const Contact& k) {
    if (k.a != c && k.b != c) return false;
    ended.push_back(k);
    return true;
  });
  for (const Contact& k : ended) Deliver(Callback::Exit, k);
}

void Physics2D::Unregister(WheelJoint2D* j) {
  std::erase_if(joints_, [j](const Ref<WheelJoint2D>& r) { return !r || r == j; });
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                uint32_t layerMask) const {
  // Goes through the full sorted list so that the tie-break by z holds here too.
  std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) const {
  std::vector<RaycastHit2D> hits;
  // Normalised, so d and distance are in world units whatever the length of direction.
  const Vec2 dir = direction.Normalized();
  const bool moving = dir.SqrMagnitude() > 0;
  for (const Entry& e : colliders_) {
    Collider2D* c = e.collider.get();
    if (!c || !InLayerMask(c->node()->layer(), layerMask)) continue;
    std::vector<Vec2> outline = c->WorldOutline();
    float d = 0;
    if (PolygonContains(outline, origin))
      hits.push_back({c, origin, 0});
    else if (moving && RayToPolygonEdge(origin, dir, outline, d) && d <= distance)
      hits.push_back({c, origin + dir * d, d});
  }
  std::stable_sort(hits.begin(), hits.end(), Before);
  return hits;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) const {
  std::vector<Collider2D*> out;
  // Each hit is at distance 0, so the order comes from z, then registration.
  for (const RaycastHit2D& h : RaycastAll(point, Vec2::zero(), 0, layerMask))
    out.push_back(h.collider);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) const {
  return Raycast(point, Vec2::zero(), 0, layerMask).collider;
}

void Physics2D::Step() {
  DriveJoints(world_.time().fixedDeltaTime);
  UpdateTriggers();
}

// Works in two passes: each active joint adds its advance to its body's roll, then each body moves
// once by the average over its motorised joints. Two motors advancing 0.3 and 0.5 move the body
// 0.4, not 0.8.
void Physics2D::DriveJoints(float dt) {
  struct Roll {
    Ref<Rigidbody2D> body;
    float sum = 0;
    int driven = 0;
    std::vector<Ref<Node>> wheels;
  };
  std::vector<Roll> rolls;
  const std::vector<Ref<WheelJoint2D>> joints = joints_;
  for (auto& ref : joints) {
    WheelJoint2D* j = ref.get();
    if (!j || !j->isActiveAndEnabled()) continue;
    Rigidbody2D* body = j->GetComponent<Rigidbody2D>();
    if (!body || !body->simulated) continue;
    // Turn runs for joints without a motor as well; their advance is just left out of the average.
    const float advance = j->Turn(dt);
    auto it =
        std::find_if(rolls.begin(), rolls.end(), [&](const Roll& r) { return r.body == body; });
    if (it == rolls.end()) it = rolls.insert(rolls.end(), Roll{body, 0, 0, {}});
    if (j->useMotor) {
      it->sum += advance;
      it->driven++;
    }
    if (Rigidbody2D* wheel = j->connectedBody.get()) it->wheels.emplace_back(wheel->node());
  }
  for (Roll& r : rolls) {
    Rigidbody2D* body = r.body.get();
    // Skipping bodies with no motorised joint also keeps the average below from dividing by zero.
    if (!body || r.driven == 0 || body->bodyType == RigidbodyType2D::Static) continue;
    Node* n = body->node();
    Vec3 axis = n->TransformDirection(Vec3::right());
    Vec3 delta = Vec3(axis.xy().Normalized()) * (r.sum / r.driven);
    n->Translate(delta);
    // Wheels that are not carried by the body's own transform go along with it.
    for (auto& w : r.wheels)
      if (Node* wheel = w.get(); wheel && !wheel->IsChildOf(n)) wheel->Translate(delta);
  }
}

std::vector<Physics2D::Contact> Physics2D::FindOverlaps() const {
  struct Live {
    Collider2D* c;
    uint64_t serial;
    Rigidbody2D* body;
    Bounds bounds;
    std::vector<Vec2> outline;
  };
  std::vector<Live> live;
  for (const Entry& e : colliders_) {
    Collider2D* c = e.collider.get();
    if (!c || !c->takesPart()) continue;
    // Bounds and outline are built once per collider here, not once per pair in the loops below.
    live.push_back({c, e.serial, c->attachedRigidbody(), c->bounds(), c->WorldOutline()});
  }
  std::vector<Contact> out;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      const Live &a = live[i], &b = live[j];
      if ((!a.body && !b.body) || a.body == b.body) continue;
      if (!a.c->isTrigger && !b.c->isTrigger) continue;
      // The cheap box test goes first and counts touching edges as overlap, leaving the final word
      // to the polygon test.
      if (!FlatOverlap(a.bounds, b.bounds) || !PolygonsOverlap(a.outline, b.outline)) continue;
      // colliders_ is in serial order and j > i, so a has the smaller serial and a pair keeps the
      // same key in every step.
      out.push_back({a.c, b.c, a.serial, b.serial});
    }
  return out;
}

bool Physics2D::HasContact(uint64_t a, uint64_t b) const {
  return std::any_of(contacts_.begin(), contacts_.end(),
                     [&](const Contact& k) { return k.serialA == a && k.serialB == b; });
}

void Physics2D::UpdateTriggers() {
  const std::vector<Contact> now = FindOverlaps();
  const std::vector<Contact> before = contacts_;
  auto in = [](const std::vector<Contact>& list, const Contact& k) {
    return std::any_of(list.begin(), list.end(), [&](const Contact& x) {
      return x.serialA == k.serialA && x.serialB == k.serialB;
    });
  };
  // contacts_ always holds exactly the pairs that entered and have not exited, so a
  // callback that disables a collider ends only pairs that began, once.
  for (const Contact& k : before) {
    // RemoveContact fails when an earlier callback has already ended the pair through Unregister,
    // which delivered its Exit.
    if (in(now, k) || !RemoveContact(k)) continue;
    Deliver(Callback::Exit, k);
  }
  for (const Contact& k : now) {
    if (in(before, k)) {
      // A callback earlier in this step may have ended the pair, and then no Stay may follow its
      // Exit.
      if (HasContact(k.serialA, k.serialB)) Deliver(Callback::Stay, k);
    } else if (k.a && k.b && k.a->takesPart() && k.b->takesPart()) {
      // Recorded before delivery, so that a collider disabled inside its own Enter handler still
      // gets the matching Exit.
      contacts_.push_back(k);
      Deliver(Callback::Enter, k);
    }
  }
}

bool Physics2D::RemoveContact(const Contact& k) {
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& x) {
    return x.serialA == k.serialA && x.serialB == k.serialB;
  });
  if (it == contacts_.end()) return false;
  contacts_.erase(it);
  return true;
}

// Both references are tested again for the second side, as handlers on the first may have
// destroyed either collider.
void Physics2D::Deliver(Callback kind, const Contact& k) {
  if (Collider2D* a = k.a.get(); a && k.b) DeliverSide(kind, *a, k.b);
  if (Collider2D* b = k.b.get(); b && k.a) DeliverSide(kind, *b, k.a);
}

void Physics2D::DeliverSide(Callback kind, Collider2D& self, const Ref<Collider2D>& other) {
  // Receivers are gathered as Refs before the first call, so handlers can add or destroy
  // components without upsetting the loop.
  std::vector<Ref<Component>> receivers;
  for (auto& c : self.node()->components()) receivers.emplace_back(c.get());
  Rigidbody2D* body = self.attachedRigidbody();
  // When the body sits on the collider's own node, its components are already listed and must not
  // be called twice.
  if (body && body->node() != self.node())
    for (auto& c : body->node()->components()) receivers.emplace_back(c.get());
  for (auto& ref : receivers) {
    Component* c = ref.get();
    // Looked up for each receiver, since the previous handler may have destroyed the other
    // collider.
    Collider2D* o = other.get();
    if (!c || !o) continue;
    switch (kind) {
      case Callback::Enter:
        c->OnTriggerEnter2D(*o);
        break;
      case Callback::Stay:
        c->OnTriggerStay2D(*o);
        break;
      case Callback::Exit:
        c->OnTriggerExit2D(*o);
        break;
    }
  }
}

}  // namespace tt
