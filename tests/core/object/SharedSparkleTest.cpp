#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/SharedSparkle.h"
#include "engine/render/ParticleSystem.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

// Seconds to wake a place of `things` placeable things, out of view until then, its
// ground line first as in the town; the sparkle is the world's last node, so a search by
// name walks everything first.
double WakeSeconds(int things) {
  Town t;
  Node* place = t.w.CreateNode("Farmland");
  place->SetActive(false);
  {
    World::BuildScope scope(t.w);
    t.w.CreateNode("Ground", place)->AddComponent<LinearEquation>();
    for (int i = 0; i < things; ++i)
      t.w.CreateNode("apple", place)->AddComponent<OrderContrl>()->_type = ObjType::food;
    t.w.CreateNode("eat")->AddComponent<ParticleSystem>();
  }
  auto start = std::chrono::steady_clock::now();
  place->SetActive(true);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(SharedSparkle, WakingAPlaceCostsInProportionToTheThingsItHolds) {
  constexpr int kFew = 4000, kMany = 4 * kFew;
  double few = 1e9, many = 1e9;
  for (int run = 0; run < 5; ++run) {  // the best of five, against a busy machine
    few = std::min(few, WakeSeconds(kFew));
    many = std::min(many, WakeSeconds(kMany));
  }
  // Four times the things: about four times the time; a lookup a thing walking the whole
  // world makes it sixteen.
  EXPECT_LT(many / few, 8.0) << few << " s for " << kFew << ", " << many << " s for " << kMany;
}

TEST(SharedSparkle, IsFoundAgainOnceGoneAndANodeWithoutParticlesIsReportedOnce) {
  Town t;
  Node* bare = t.w.CreateNode("eat");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FindSharedSparkle(t.w), bare);
  EXPECT_EQ(SharedSparkleSystem(t.w), nullptr);
  EXPECT_EQ(t.log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(t.log.Contains("the shared sparkle \"eat\" has no ParticleSystem", LogLevel::Error));

  t.w.DestroyImmediate(bare);
  auto* system = t.w.CreateNode("eat")->AddComponent<ParticleSystem>();
  system->playOnAwake = false;
  EXPECT_EQ(SharedSparkleSystem(t.w), system);
  PlaySharedSparkle(t.w, {1, 2, 0});
  EXPECT_EQ(system->node()->position(), (Vec3{1, 2, 0}));
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(t.log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace tt
