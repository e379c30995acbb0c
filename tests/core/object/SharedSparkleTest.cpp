#include <gtest/gtest.h>

#include "core/SharedSparkle.h"
#include "engine/render/ParticleSystem.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

TEST(SharedSparkle, APlaceWakingFindsItOnceNotOnceAThing) {
  // Found by name, the sparkle costs a walk of the whole world: asked again for every thing
  // that wakes, a place of 10,000 things took seconds. Once found it is kept, so an "eat"
  // node made meanwhile in front of it in the tree is not what the later things are given.
  Town t;
  Node* street = t.w.CreateNode("Street");
  Node* place = t.w.CreateNode("Farmland");
  place->SetActive(false);
  Node* first = nullptr;
  {
    World::BuildScope scope(t.w);
    t.w.CreateNode("Ground", place)->AddComponent<LinearEquation>();
    for (int i = 0; i < 3; ++i)
      t.w.CreateNode("apple", place)->AddComponent<OrderContrl>()->_type = ObjType::food;
    first = t.w.CreateNode("eat");
    first->AddComponent<ParticleSystem>();
  }
  EXPECT_EQ(FindSharedSparkle(t.w), first);
  Node* front = t.w.CreateNode("eat", street);
  front->AddComponent<ParticleSystem>();
  ASSERT_EQ(t.w.Find("eat"), front) << "the new node must come first in a walk";
  place->SetActive(true);
  int things = 0;
  for (const auto& child : place->children())
    if (auto* thing = child->GetComponent<OrderContrl>()) {
      EXPECT_EQ(thing->sparkle(), first);
      ++things;
    }
  EXPECT_EQ(things, 3);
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
