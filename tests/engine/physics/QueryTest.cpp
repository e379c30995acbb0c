#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LocalBoxFit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/LocalBounds.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

/// Stands in for a sprite: a fixed local size.
class FakeSprite : public Component, public LocalBoundsSource {
 public:
  // The center lies off the node's origin, so a collider has to take over the offset as well as
  // the size.
  Bounds local{{0, 0.5f, 0}, {2, 1, 0}};
  bool LocalBounds(Bounds& out) const override {
    out = local;
    return true;
  }
};

BoxCollider* Box(World& w, const char* name, Vec3 at, Vec3 size) {
  Node* n = w.CreateNode(name);
  n->SetPosition(at);
  // The scope stays open until the function returns, so the size is written while it is still in
  // force.
  World::BuildScope scope(w);  // set the size before it wakes, as content does
  auto* b = n->AddComponent<BoxCollider>();
  b->size = size;
  return b;
}

// The size is flat, but the z of the place still counts: it decides which collider is in front and
// shows up in the bounds.
BoxCollider2D* Box2D(World& w, const char* name, Vec3 at, Vec2 size) {
  Node* n = w.CreateNode(name);
  n->SetPosition(at);
  World::BuildScope scope(w);
  auto* b = n->AddComponent<BoxCollider2D>();
  b->size = size;
  return b;
}

const char* HitName(bool hit, const RaycastHit& h) {
  // The collider is read only on a hit; after a miss it can be null.
  return hit ? h.collider->name().c_str() : "-";
}

TEST(Physics, RayFromTheCameraHitsTheNearestBoxNotOneItStartsIn) {
  World w;
  Physics& physics = w.Get<Physics>();
  // The boxes are made from back to front, so an answer in creation order would fail. Each is 0.2
  // deep, so its near face lies 0.1 before its center: front is met at z -0.6, which is 9.4 from a
  // ray starting at -10.
  Box(w, "back", {0, 0, 1}, {2, 2, 0.2f});
  Box(w, "middle", {0.5f, 0, 0}, {2, 2, 0.2f});
  BoxCollider* front = Box(w, "front", {0, 0, -0.5f}, {1, 1, 0.2f});
  Box(w, "room", {0, 0, 0}, {100, 100, 100});  // holds the camera
  struct Case {
    Vec2 at;
    const char* want;
    float distance;
  };
  const Case cases[] = {
      {{0, 0}, "front", 9.4f},     {{0.5f, 0.5f}, "front", 9.4f},  // edges count
      {{0.9f, 0}, "middle", 9.9f}, {{-0.9f, 0}, "back", 10.9f},
      {{1.5f, 1}, "middle", 9.9f}, {{3, 0}, "-", 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = physics.Raycast(Ray({c.at.x, c.at.y, -10}, {0, 0, 1}), hit);
    EXPECT_STREQ(HitName(found, hit), c.want) << c.at.x << ", " << c.at.y;
    if (found) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    }
  }
  // The hits come nearest first, and the room is left out because the ray starts inside it.
  auto all = physics.RaycastAll(Ray({0, 0, -10}, {0, 0, 1}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, front);
  EXPECT_EQ(all[2].collider->name(), "back");
  RaycastHit hit;
  // The nearest face is 9.4 away, so a reach of 9 finds nothing.
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, 9.0f)) << "beyond reach";
  EXPECT_EQ(hit.collider, nullptr);
  // The mask has only bit 9 set, so nothing is hit until front is moved to layer 9 below.
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, Physics::kInfinity, 1u << 9));
  front->node()->SetLayer(9);
  EXPECT_TRUE(physics.Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, Physics::kInfinity, 1u << 9));
  EXPECT_EQ(hit.collider, front);
  // Starting inside "front": it is skipped and the next box along is reported.
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, -0.5f}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider->name(), "middle");
  // From z -0.5 to the near face of middle at -0.1 is 0.4.
  EXPECT_NEAR(hit.distance, 0.4f, 1e-5f);
}

// Rays along z are answered from a grid of cached bounds: after every kind of change (a box
// moved, its parent moved, turned or scaled, its size or centre set, disabled, enabled,
// destroyed, a new one) each answer must be the one a walk over every box gives, with
// bounds computed afresh.
TEST(Physics, RaysAlongZSeeEveryChangeOfTheBoxesTheyMeet) {
  World w;
  Physics& physics = w.Get<Physics>();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(-12, 12), y(-6, 6), z(-1, 1), unit(0, 1);
  std::vector<Node*> parents;
  for (int i = 0; i < 4; ++i) {
    parents.push_back(w.CreateNode("parent"));
    parents.back()->SetPosition({x(rng), y(rng), 0});
  }
  std::vector<Ref<BoxCollider>> boxes;
  auto add = [&] {
    BoxCollider* b =
        Box(w, "box", {x(rng), y(rng), z(rng)}, {0.2f + 2 * unit(rng), 0.2f + 2 * unit(rng), 0.2f});
    if (unit(rng) < 0.5f) b->node()->SetParent(parents[rng() % parents.size()]);
    boxes.emplace_back(b);
  };
  for (int i = 0; i < 120; ++i) add();
  Box(w, "backdrop", {0, 0, 5}, {40, 20, 0.2f});  // filed with the wide ones
  auto expected = [&](Vec2 at) -> const Node* {
    const Node* best = nullptr;
    float nearest = 0;
    for (BoxCollider* b : w.FindObjectsOfType<BoxCollider>()) {
      if (!b->enabled()) continue;
      Bounds fresh = TransformBox(*b->node(), Bounds(b->center, b->size));
      Vec3 lo = fresh.min(), hi = fresh.max();
      if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) continue;
      float d = lo.z + 10;
      if (!best || d < nearest) best = b->node(), nearest = d;
    }
    return best;
  };
  for (int step = 0; step < 300; ++step) {
    BoxCollider* b = boxes[rng() % boxes.size()].get();
    switch (rng() % 8) {
      case 0:
        if (b) b->node()->SetPosition({x(rng), y(rng), z(rng)});
        break;
      case 1:
        parents[rng() % parents.size()]->SetPosition({x(rng), y(rng), 0});
        break;
      case 2:
        parents[rng() % parents.size()]->SetEulerAngles({0, 0, 90 * unit(rng)});
        break;
      case 3:
        parents[rng() % parents.size()]->SetLocalScale({0.5f + unit(rng), 0.5f + unit(rng), 1});
        break;
      case 4:
        if (!b) break;
        b->size = {0.2f + 3 * unit(rng), 0.2f + 3 * unit(rng), 0.2f};
        b->center = {unit(rng) - 0.5f, unit(rng) - 0.5f, 0};
        (void)b->bounds();  // a box reshaped in code is refiled when next measured
        break;
      case 5:
        if (b) b->SetEnabled(!b->enabled());
        break;
      case 6:
        if (b) w.DestroyImmediate(b->node());
        break;
      default:
        add();
    }
    for (int probe = 0; probe < 20; ++probe) {
      Vec2 at{x(rng), y(rng)};
      RaycastHit hit;
      bool found = physics.Raycast(Ray({at.x, at.y, -10}, {0, 0, 1}), hit);
      const Node* want = expected(at);
      ASSERT_EQ(found ? hit.collider->node() : nullptr, want)
          << "step " << step << " at " << at.x << ", " << at.y;
    }
  }
}

TEST(Physics, DisabledAndInactiveCollidersAreNotHitAndReportEmptyBounds) {
  World w;
  Physics& physics = w.Get<Physics>();
  Physics2D& physics2D = w.Get<Physics2D>();
  Node* place = w.CreateNode("place");
  BoxCollider* box = Box(w, "box", {4, 2, 0}, {2, 2, 0.2f});
  BoxCollider2D* flat = Box2D(w, "flat", {4, 2, 0.5f}, {2, 2});
  // Both colliders hang under one node, so a single SetActive on it can switch both off.
  box->node()->SetParent(place);
  flat->node()->SetParent(place);
  const Ray ray({4, 2, -10}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(ray, hit));
  ASSERT_TRUE(physics2D.Raycast({4, 2}, {}));
  EXPECT_TRUE(box->bounds() == Bounds({4, 2, 0}, {2, 2, 0.2f}));
  EXPECT_TRUE(flat->bounds() == Bounds({4, 2, 0.5f}, {2, 2, 0}));

  // Whatever takes the colliders out, rays and points must miss them and their bounds must equal a
  // default Bounds.
  auto expectGone = [&](const char* why) {
    EXPECT_FALSE(physics.Raycast(ray, hit)) << why;
    EXPECT_FALSE(physics2D.Raycast({4, 2}, {})) << why;
    EXPECT_EQ(physics2D.OverlapPoint({4, 2}), nullptr) << why;
    EXPECT_FALSE(flat->OverlapPoint({4, 2})) << why;
    EXPECT_TRUE(box->bounds() == Bounds()) << why;
    EXPECT_TRUE(flat->bounds() == Bounds()) << why;
  };
  box->SetEnabled(false);
  flat->SetEnabled(false);
  expectGone("disabled");
  // Both are enabled again first, so the inactive parent is the only cause left for the next
  // check.
  box->SetEnabled(true);
  flat->SetEnabled(true);
  place->SetActive(false);
  expectGone("inactive parent");
  place->SetActive(true);
  EXPECT_TRUE(physics.Raycast(ray, hit));
  flat->node()->AddComponent<Rigidbody2D>()->simulated = false;
  EXPECT_FALSE(physics2D.Raycast({4, 2}, {})) << "body not simulated";
  Destroy(place);
  // Destroy is followed by a step so that the removal has taken effect before the ray is cast.
  w.Step(1.0 / 60);
  EXPECT_FALSE(physics.Raycast(ray, hit)) << "destroyed";
}

TEST(Physics, TwoDimensionalRaysReportAColliderHoldingTheirOriginAtZero) {
  World w;
  Physics2D& physics = w.Get<Physics2D>();
  // The ground covers x -5 to 5 and y -2 to 0, and the crate x 2 to 4 and y 0 to 2.
  Box2D(w, "ground", {0, -1, 0}, {10, 2});
  BoxCollider2D* crate = Box2D(w, "crate", {3, 1, 0}, {2, 2});
  Box2D(w, "lamp", {3, 1, -0.5f}, {0.5f, 0.5f});  // in front of the crate, same spot
  Node* u = w.CreateNode("u");
  u->SetPosition({-3, 3, 0});
  {
    World::BuildScope scope(w);  // a U opening upwards: its notch is outside
    // The points are relative to the node at -3,3, so the U covers x -4 to -2 and y 2 to 4, and
    // its notch is x -3.5 to -2.5 above y 3.
    u->AddComponent<PolygonCollider2D>()->points = {{-1, -1},  {1, -1},    {1, 1},     {0.5f, 1},
                                                    {0.5f, 0}, {-0.5f, 0}, {-0.5f, 1}, {-1, 1}};
  }
  struct Case {
    Vec2 origin, direction;
    float reach;
    const char* want;
    float distance;
  };
  const float inf = Physics2D::kInfinity;
  // Reach is measured in world units whatever the length of the direction: with 10,0 and reach
  // 1.5, the crate at distance 2 is still missed.
  const Case cases[] = {
      {{0, -1}, {0, 0}, inf, "ground", 0},    // inside, no direction
      {{0, -1}, {1, 0}, inf, "ground", 0},    // inside, reported at 0 not at the crate
      {{5, -2}, {0, 1}, inf, "ground", 0},    // on the ground's corner edge
      {{0, 1.5f}, {1, 0}, inf, "crate", 2},   // across to the crate's left face
      {{0, 1.5f}, {10, 0}, 1.5f, "-", 0},     // the crate is beyond the reach
      {{3, 5}, {0, -1}, inf, "crate", 3},     // the lamp is smaller, the crate first
      {{3, 1}, {0, 0}, inf, "lamp", 0},       // both hold it: the front-most wins
      {{-3, 3.5f}, {0, 0}, inf, "-", 0},      // in the U's notch
      {{-3, 3.5f}, {1, 0}, inf, "u", 0.5f},   // out of the notch to its right arm
      {{-3, 5}, {0, -1}, inf, "u", 2},        // down into the notch to its floor
      {{-3.75f, 4.5f}, {0, 0}, inf, "-", 0},  // above the left arm
      {{-3.75f, 4.5f}, {0, -1}, inf, "u", 0.5f},
  };
  for (const Case& c : cases) {
    RaycastHit2D hit = physics.Raycast(c.origin, c.direction, c.reach);
    EXPECT_STREQ(hit ? hit.collider->name().c_str() : "-", c.want)
        << c.origin.x << ", " << c.origin.y << " along " << c.direction.x << ", " << c.direction.y;
    if (hit) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-5f) << c.origin.x << ", " << c.origin.y;
      // The hit point lies along the normalized direction. With a distance of 0 it is the origin
      // itself.
      EXPECT_TRUE(hit.point == c.origin + c.direction.Normalized() * c.distance);
    }
  }
  // Points list the front-most collider first, so the lamp comes before the crate.
  auto holding = physics.OverlapPointAll({3, 1});
  ASSERT_EQ(holding.size(), 2u);
  EXPECT_EQ(holding[1], crate);
  // Rays sort by distance instead: the crate's face at x 2 is 12 away, the lamp's at 2.75 is
  // 12.75. At y 1 the ray passes over the ground and under the U.
  auto along = physics.RaycastAll({-10, 1}, {1, 0});
  ASSERT_EQ(along.size(), 2u);
  EXPECT_EQ(along[0].collider, crate);
  EXPECT_NEAR(along[1].distance, 12.75f, 1e-5f);  // the lamp
  EXPECT_EQ(physics.RaycastAll({-10, 1}, {1, 0}, inf, 1u << 9).size(), 0u);

  // A rotated box is tested by its outline, not its bounds.
  crate->node()->SetEulerAngles({0, 0, 45});
  // Turned by 45 degrees, the crate has a corner 1.414 above its center, so 1.41 is just inside.
  // The point 2.1,1.9 is within the bounds, but its offsets of 0.9 and 0.9 add up to 1.8, more
  // than 1.414, so it is outside the outline.
  EXPECT_TRUE(physics.OverlapPoint({3, 1 + 1.41f}) == crate);
  EXPECT_FALSE(crate->OverlapPoint({2.1f, 1.9f}));
  EXPECT_NEAR(crate->bounds().size().x, 2 * std::sqrt(2.0f), 1e-4f);
}

TEST(Physics, NewCollidersTakeTheSpriteSizeUnlessTheirSizeIsSet) {
  World w;
  Node* n = w.CreateNode("hat");
  n->SetPosition({1, 2, 3});
  n->SetLocalScale({2, 2, 1});
  n->AddComponent<FakeSprite>();
  auto* box = n->AddComponent<BoxCollider>();
  EXPECT_TRUE(box->size == Vec3(2, 1, 0.2f));
  EXPECT_TRUE(box->center == Vec3(0, 0.5f, 0));
  // The scale of 2 doubles the offset and the size: the center is at y 2 + 0.5 * 2 = 3 and the box
  // measures 4 by 2.
  EXPECT_TRUE(box->bounds() == Bounds({1, 3, 3}, {4, 2, 0.2f}));
  n->SetEulerAngles({0, 0, 90});  // world bounds stay axis-aligned around the turned box
  // The quarter turn swings the offset from 0,1 to -1,0, which puts the center at 0,2, and swaps
  // width and height.
  EXPECT_TRUE(box->bounds() == Bounds({0, 2, 3}, {2, 4, 0.2f}));
  n->SetEulerAngles({});
  auto* flat = n->AddComponent<BoxCollider2D>();
  EXPECT_TRUE(flat->size == Vec2(2, 1));
  EXPECT_TRUE(flat->offset == Vec2(0, 0.5f));
  EXPECT_TRUE(flat->bounds() == Bounds({1, 3, 3}, {4, 2, 0}));
  auto* outline = n->AddComponent<PolygonCollider2D>();
  // The outline takes the four corners of the sprite's rectangle, so its bounds match the box's.
  EXPECT_EQ(outline->points.size(), 4u);
  EXPECT_TRUE(outline->bounds() == flat->bounds());

  Node* plain = w.CreateNode("plain");
  // Without a sprite the size falls back to one, while a size set inside the build scope is kept.
  EXPECT_TRUE(plain->AddComponent<BoxCollider>()->size == Vec3::one());
  EXPECT_TRUE(plain->AddComponent<BoxCollider2D>()->size == Vec2::one());
  EXPECT_TRUE(Box(w, "set", {}, {3, 4, 5})->size == Vec3(3, 4, 5));
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// The attached body is cached; every change of the hierarchy must be seen.
TEST(Physics, AttachedBodyFollowsBodiesAddedRemovedAndReparenting) {
  World w;
  Node* car = w.CreateNode("car");
  Node* other = w.CreateNode("other");
  BoxCollider2D* wheel = Box2D(w, "wheel", {0, 0, 0}, {1, 1});
  // Asking before any body exists matters: the null answer must not be kept once a body is added
  // above.
  EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
  wheel->node()->SetParent(car);
  auto* body = car->AddComponent<Rigidbody2D>();
  EXPECT_EQ(wheel->attachedRigidbody(), body) << "a body added above";
  wheel->node()->SetParent(other);
  EXPECT_EQ(wheel->attachedRigidbody(), nullptr) << "moved away from it";
  wheel->node()->SetParent(car);
  EXPECT_EQ(wheel->attachedRigidbody(), body);
  // The body is gone as soon as this returns, so the pointer may not be used again and the next
  // query must already see null.
  DestroyImmediate(body);
  EXPECT_EQ(wheel->attachedRigidbody(), nullptr) << "the body destroyed";
}

}  // namespace
}  // namespace tt
