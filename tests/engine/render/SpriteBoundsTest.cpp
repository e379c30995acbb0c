/*
 * Checks the boxes that a SpriteRenderer reports for its sprite. bounds() gives the axis-aligned
 * box in world space after the node's whole transform, while LocalBounds() gives it in the node's
 * own space, where only flips count. All tests share one sprite with its pivot at the bottom
 * centre, so a mistake in the pivot, the turn or the mirroring moves the result visibly.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct Fixture {
  World world;
  Node* node = world.CreateNode("thing");
  SpriteRenderer* r = node->AddComponent<SpriteRenderer>();
  Fixture() {
    // 200 x 100 px at 100 px per unit: 2 x 1 units, pivot at the bottom centre.
    r->sprite = CreateSprite(Texture::FromFile("t.svg", Texture::Kind::Svg, 200, 100), {0.5f, 0});
  }
};

TEST(SpriteBounds, WorldBoundsFollowPositionScaleAndRotation) {
  struct Row {
    const char* what;
    Vec3 position, euler, scale;
    bool flipX;
    Vec3 min, max;
  };
  const float s = std::sqrt(0.5f);
  // The eighth turn traced: corners (-1, 0), (1, 0), (-1, 1) and (1, 1) go to (-s, -s), (s, s),
  // (-2s, 0) and (0, 2s). Their box runs from (-2s, -s) to (s, 2s), wider than the sprite itself.
  const std::vector<Row> rows = {
      {"plain", {1, 2, 3}, {}, {1, 1, 1}, false, {0, 2, 3}, {2, 3, 3}},
      {"scaled", {0, 0, 0}, {}, {2, 3, 1}, false, {-2, 0, 0}, {2, 3, 0}},
      {"quarter turn about the pivot",
       {0, 0, 0},
       {0, 0, 90},
       {1, 1, 1},
       false,
       {-1, -1, 0},
       {0, 1, 0}},
      {"eighth turn", {0, 0, 0}, {0, 0, 45}, {1, 1, 1}, false, {-s - s, -s, 0}, {s, s + s, 0}},
      {"negative scale mirrors about the pivot",
       {0, 0, 0},
       {},
       {-1, -1, 1},
       false,
       {-1, -1, 0},
       {1, 0, 0}},
  };
  for (const Row& row : rows) {
    Fixture f;
    f.node->SetPosition(row.position);
    f.node->SetEulerAngles(row.euler);
    f.node->SetLocalScale(row.scale);
    f.r->flipX = row.flipX;
    Bounds b = f.r->bounds();
    ExpectNear(b.min(), row.min, row.what);
    ExpectNear(b.max(), row.max, row.what);
  }
}

TEST(SpriteBounds, UnderAScaledRotatedParent) {
  Fixture f;
  Node* parent = f.world.CreateNode("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  parent->SetEulerAngles({0, 0, 180});
  // With false the node keeps its local scale and rotation, so it takes on the parent's doubling
  // and half turn; keeping the world pose would cancel them.
  f.node->SetParent(parent, false);
  f.node->SetLocalPosition({1, 0, 0});
  Bounds b = f.r->bounds();
  // Pivot at 10 - 2 = 8; the 4 x 2 sprite hangs downward from it.
  ExpectNear(b.min(), {6, -2, 0}, "rotated parent");
  ExpectNear(b.max(), {10, 0, 0}, "rotated parent");
}

TEST(SpriteBounds, EmptyWhenDisabledInactiveOrWithoutSprite) {
  Fixture f;
  f.node->SetPosition({5, 5, 5});
  // Shows first that the box has a size, so the empty results below come from the change made and
  // not from the set-up.
  EXPECT_NE(f.r->bounds().size(), Vec3::zero());
  f.r->SetEnabled(false);
  // The result equals a default Bounds, not a box of zero size at the node's position (5, 5, 5).
  EXPECT_EQ(f.r->bounds(), Bounds());
  f.r->SetEnabled(true);
  f.node->SetActive(false);
  EXPECT_EQ(f.r->bounds(), Bounds());
  f.node->SetActive(true);
  f.r->sprite = nullptr;
  EXPECT_EQ(f.r->bounds(), Bounds());
  Bounds local;
  EXPECT_FALSE(f.r->LocalBounds(local));
}

TEST(SpriteBounds, LocalBoundsForCollidersIgnoreTheTransformButNotFlips) {
  Fixture f;
  f.node->SetLocalScale({3, 3, 1});
  f.node->SetEulerAngles({0, 0, 30});
  LocalBoundsSource& source = *f.r;
  Bounds b;
  ASSERT_TRUE(source.LocalBounds(b));
  ExpectNear(b.min(), {-1, 0, 0}, "local");
  ExpectNear(b.max(), {1, 1, 0}, "local");
  // The flip mirrors about the pivot and not the picture's middle, so y 0..1 becomes -1..0.
  f.r->flipY = true;
  ASSERT_TRUE(source.LocalBounds(b));
  ExpectNear(b.min(), {-1, -1, 0}, "flipped");
  ExpectNear(b.max(), {1, 0, 0}, "flipped");
}

}  // namespace
}  // namespace tt
