// World values are cached per node: every change above a node must reach it, and a deep
// tree must be read without one call per level.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "tests/support/SmallStack.h"

namespace tt {
namespace {

// The world values as the chain of local values gives them, level by level.
Vec3 ComposedPosition(const Node* n, Vec3 p) {
  // Each level scales, then turns, then shifts the point, taking it from that node's space into
  // its parent's. A null node returns the point unchanged, which covers the parent of a root.
  for (; n; n = n->parent())
    p = n->localPosition() + n->localRotation() * Vec3::Scale(n->localScale(), p);
  return p;
}
Quat ComposedRotation(const Node* n) {
  Quat q = n->localRotation();
  // The parent's rotation goes on the left, because it applies after the child's; swapping the
  // factors would give wrong results for turns about different axes.
  for (n = n->parent(); n; n = n->parent()) q = n->localRotation() * q;
  return q;
}

void ExpectMatchesItsChain(const Node* n, const std::string& what) {
  EXPECT_EQ(n->position(), ComposedPosition(n->parent(), n->localPosition())) << what;
  EXPECT_EQ(n->TransformPoint({1, 2, 3}), ComposedPosition(n, {1, 2, 3})) << what;
  EXPECT_EQ(n->rotation(), ComposedRotation(n)) << what;
  Vec3 scale = n->localScale();
  // Scales multiply axis by axis and ignore the rotations in between, so this is the expected
  // value of lossyScale even below a turned parent.
  for (const Node* p = n->parent(); p; p = p->parent()) scale = Vec3::Scale(scale, p->localScale());
  EXPECT_EQ(n->lossyScale(), scale) << what;
}

TEST(WorldTransforms, EveryChangeAboveANodeReachesItsCachedValues) {
  // The change receives the nodes it may alter but not the leaf, whose values must follow although
  // nothing is called on it.
  struct Case {
    const char* what;
    std::function<void(Node* top, Node* mid, Node* other)> change;
  };
  const Case cases[] = {
      {"the top moves",
       [](Node* t, Node*, Node*) {
         t->SetLocalPosition({3, -1, 2});
       }},
      {"the top turns",
       [](Node* t, Node*, Node*) {
         t->SetEulerAngles({0, 0, 30});
       }},
      {"the middle scales",
       [](Node*, Node* m, Node*) {
         m->SetLocalScale({2, 0.5f, 1});
       }},
      {"the middle is placed in the world",
       [](Node*, Node* m, Node*) {
         m->SetPosition({-4, 4, 0});
       }},
      {"the middle changes parent", [](Node*, Node* m, Node* o) { m->SetParent(o); }},
      {"the middle changes parent, keeping its local values",
       [](Node*, Node* m, Node* o) { m->SetParent(o, false); }},
      {"the middle becomes a root", [](Node*, Node* m, Node*) { m->SetParent(nullptr); }},
      {"the other one, now above, moves",
       [](Node*, Node* m, Node* o) {
         // Moving the new parent after the switch shows that the leaf now follows this chain and
         // no longer the old one.
         m->SetParent(o, false);
         o->SetLocalPosition({0, 7, 0});
       }},
  };
  for (const Case& c : cases) {
    World w;
    Node* top = w.CreateNode("top");
    top->SetLocalPosition({1, 2, 0});
    top->SetEulerAngles({0, 0, 90});
    Node* mid = w.CreateNode("mid", top);
    mid->SetLocalPosition({1, 0, 0});
    mid->SetLocalScale({2, 2, 1});
    Node* leaf = w.CreateNode("leaf", mid);
    leaf->SetLocalPosition({0.5f, 1, -1});
    leaf->SetEulerAngles({0, 0, -45});
    Node* other = w.CreateNode("other");
    other->SetLocalPosition({-2, 0, 0});
    other->SetLocalScale({3, 3, 1});
    // Reading before the change matters: with nothing cached yet, a missed invalidation would go
    // unnoticed.
    ExpectMatchesItsChain(leaf, std::string(c.what) + ", before");  // the caches are full
    c.change(top, mid, other);
    for (const Node* n : {top, mid, leaf, other}) ExpectMatchesItsChain(n, c.what);
  }
}

TEST(WorldTransforms, ANodeThousandsDeepIsReadWithoutOneCallALevel) {
  constexpr int kDepth = 5000;
  World w;
  Node* leaf = nullptr;
  // The first link gets a null parent and becomes the root. Each link lies one unit along x from
  // the one above, which puts the leaf at x = 5000.
  for (int i = 0; i < kDepth; ++i) {
    leaf = w.CreateNode("link", leaf);
    leaf->SetLocalPosition({1, 0, 0});
  }
  Vec3 position;
  // 128 KB shared by 5000 levels leaves about 26 bytes a level, too little for a call on each, so
  // recursion up the chain would overflow the stack.
  test::RunOnSmallStack(128 * 1024, [&] {
    leaf->SetPosition(leaf->position() + Vec3{0, 1, 0});
    position = leaf->position();
  });
  EXPECT_EQ(position, Vec3(kDepth, 1, 0));
}

}  // namespace
}  // namespace tt
