/*
 * Follows objects after they are let go with SetVessels(false) or by lifting a finger: they fall
 * to the ground line, settle into a container, slide off a cliff or end up in the bin. A test sets
 * the scene, releases the object, steps simulated time and checks where it rests and what happened
 * on the way. Breaking eggs add sprites, sounds and a crying hen to the landing. The times in the
 * tests are chosen around the length of these steps, so changing a speed can break them.
 */
#include <gtest/gtest.h>

#include "characters/LaidEgg.h"
#include "core/Container_Ash_bin.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundPool.h"
#include "tests/characters/CharactersFixture.h"

namespace tt {
namespace {

using test::BlankSprite;
using test::Town;

// Town's constructor runs first and resets the game statics; after that the shared pool is fetched
// and filled with silent clips, so that sound indexes such as 6 and 7 exist.
struct SoundTown : Town {
  SoundPool* pool;
  SoundTown() {
    pool = SoundPool::GetInstance();
    for (int i = 0; i < 22; ++i) pool->AddSound(AudioClip::CreateSilent("clip", 1));
  }
  OrderContrl* Egg(Vec3 at) {
    auto broken = BlankSprite(1.2f, 0.4f, "broken");
    // The broken look is the egg's single entry in sprites, so sprites[0] tells whether it broke.
    // The child "shell" has a renderer of its own, which must change along with the main one.
    OrderContrl* egg =
        Thing({"Egg", ObjType::other, at}, [&](OrderContrl& o) { o.sprites = {broken}; });
    w.CreateNode("shell", egg->node())->AddComponent<SpriteRenderer>();
    return egg;
  }
};

TEST(Falling, AnEggBreaksOnceWhenItLandsOnTheGround) {
  SoundTown t;
  OrderContrl* egg = t.Egg({0, 0});
  egg->SetVessels(false);
  t.Seconds(2);
  EXPECT_EQ(egg->mainRenderer()->sprite, egg->sprites[0]);
  EXPECT_EQ(egg->node()->GetChild(0)->GetComponent<SpriteRenderer>()->sprite, egg->sprites[0]);
  // Breaking changes the kind in both fields, so the egg no longer counts as ObjType::other.
  EXPECT_EQ(egg->type, ObjType::other_2);
  EXPECT_EQ(egg->_type, ObjType::other_2);
  EXPECT_TRUE(t.pool->IsPlaying(6));
  EXPECT_TRUE(t.pool->IsPlaying(7));
  ASSERT_TRUE(egg->boxCollider());
  EXPECT_NEAR(egg->boxCollider()->size.x, 1.2f, 1e-4);  // refitted to the broken sprite
  // The drag component keeps its own reference to the box, which must still be the egg's current
  // collider after the refit.
  EXPECT_EQ(egg->drag()->box.get(), egg->boxCollider());

  // Silences both sounds, so hearing either after the second fall could only mean that the egg
  // broke again.
  t.pool->StopSound(6);
  t.pool->StopSound(7);
  egg->SetPosition({0, 1, 0});
  egg->SetVessels(false);
  t.Seconds(2);
  EXPECT_FALSE(t.pool->IsPlaying(6));
  EXPECT_FALSE(t.pool->IsPlaying(7));
}

TEST(Falling, TheHenOfABrokenEggCriesThenGoesBackToItsIdle) {
  SoundTown t;
  Node* hen = t.w.CreateNode("muji", t.home);
  Armature* arm;
  {
    World::BuildScope scope(t.w);
    arm = test::MakeArmature(hen, {"hd_ku", "hd"});
  }
  OrderContrl* egg = t.Egg({0, 0});
  {
    World::BuildScope scope(t.w);
    // Links the egg to the hen's armature, through which the break reaches the hen.
    egg->node()->AddComponent<tt::LaidEgg>()->muji = arm;
  }
  egg->SetVessels(false);
  // Long enough to land and short enough to catch the hen still crying; one more second brings her
  // back to "hd".
  t.Seconds(1.5f);
  ASSERT_EQ(egg->mainRenderer()->sprite, egg->sprites[0]);
  EXPECT_EQ(arm->animation.lastAnimationName(), "hd_ku");
  EXPECT_TRUE(egg->cryState());
  t.Seconds(1);
  EXPECT_EQ(arm->animation.lastAnimationName(), "hd");
  EXPECT_FALSE(egg->cryState());
}

TEST(Falling, AnEggSettlingIntoAContainerDoesNotBreak) {
  SoundTown t;
  auto* nest = t.Vessel<Container>("nest", {0, -2}, {3, 2});
  // The egg's kind has to be accepted, or it would not settle in the nest. The nest spans y -3 to
  // -1, between the egg and the ground at -4.
  nest->ComeIntypes.push_back(ObjType::other);
  OrderContrl* egg = t.Egg({0, 1});
  egg->SetVessels(false);
  t.Seconds(2);
  EXPECT_EQ(egg->node()->parent(), nest->node());
  EXPECT_NE(egg->mainRenderer()->sprite, egg->sprites[0]);
  EXPECT_FALSE(t.pool->IsPlaying(6));
}

// A cliff whose area spans x -2..2, y -2..2, with landing points beyond its sides.
OrderContrl* Cliff(Town& t, int landingPoints) {
  OrderContrl* cliff =
      t.Thing({"cliff", ObjType::cliff, {0, 0}, {4, 4}, nullptr, false, true, false});
  Vec3 points[] = {{-3, -1}, {3, -1}};
  // At most two landing points can be asked for, as the array holds two.
  for (int i = 0; i < landingPoints; ++i)
    t.w.CreateNode("land", cliff->node())->SetPosition(points[i]);
  return cliff;
}

TEST(Falling, AnObjectInACliffAreaSlidesToTheNearerLandingPointThenFalls) {
  Town t;
  Cliff(t, 2);
  OrderContrl* o = t.Thing({"ball", ObjType::other, {1, 0.5f}});
  o->SetVessels(false);
  EXPECT_TRUE(o->slidingOffCliff());
  // 2.5 units at 6 units a second.
  t.Seconds(0.4f);
  // The nearer point (3, -1) is 2 across and 1.5 down, so 2.5 away, while the other is about 4.3
  // away. The slide takes about 0.417 seconds: still running at 0.4, finished at 0.45.
  EXPECT_TRUE(o->slidingOffCliff());
  t.Seconds(0.05f);
  EXPECT_FALSE(o->slidingOffCliff());
  EXPECT_NEAR(o->position().x, 3, 1e-4);
  // The test placed the ball once with SetVessels; the second placement comes from the end of the
  // slide.
  EXPECT_EQ(o->placementsSinceLift(), 2);
  t.Seconds(2);
  // The ball is one unit high, so its centre rests half a unit above the ground line.
  EXPECT_NEAR(o->position().y, Town::kGroundY + 0.5f, 1e-4);
}

TEST(Falling, ACliffWithoutTwoLandingPointsIsReportedAndTheObjectFalls) {
  Town t;
  Cliff(t, 1);
  OrderContrl* o = t.Thing({"ball", ObjType::other, {1, 0.5f}});
  o->SetVessels(false);
  EXPECT_TRUE(t.log.Contains("cliff needs two landing points", LogLevel::Error));
  EXPECT_FALSE(o->slidingOffCliff());
  t.Seconds(2);
  EXPECT_NEAR(o->position().y, Town::kGroundY + 0.5f, 1e-4);
}

TEST(Falling, OverAGroundLineOfNoWidthAThingLetGoFallsToTheViewsBottomEdge) {
  // Three ways to have no width: no points, a single point, and two points at the same x.
  const std::vector<std::vector<Vec3>> lines = {{}, {{2, -4, 0}}, {{2, -4, 0}, {2, 1, 0}}};
  for (const auto& points : lines) {
    SCOPED_TRACE(points.size());
    SoundTown t;
    while (t.groundNode->childCount() > 0) t.w.DestroyImmediate(t.groundNode->GetChild(0));
    for (Vec3 p : points) t.w.CreateNode("point", t.groundNode)->SetPosition(p);
    t.ground->CollectPoints();  // as its first frame does, with these points
    t.ground->CollectPoints();
    // The line was collected twice with unusable points but reported once.
    EXPECT_EQ(t.log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(t.log.Contains("the ground line \"Home/Ground\" has no two points at different x",
                               LogLevel::Error));

    OrderContrl* o = t.Thing({"ball", ObjType::other, {0, 1}});
    t.Frames(1);
    Input& input = t.input();
    input.PressFinger(1, t.Screen({0, 1}));
    t.Frames(1);
    input.MoveFinger(1, t.Screen({-1, 0.5f}));
    t.Frames(1);
    input.ReleaseFinger(1, t.Screen({-1, 0.5f}));
    t.Seconds(2.5f);
    // The camera is at y 0 with an orthographic size of 5.4, so the view ends at y -5.4, below the
    // usual ground at -4.
    EXPECT_NEAR(o->boxCollider()->bounds().min().y, -5.4f, 1e-3) << "resting on the bottom edge";
    EXPECT_EQ(t.log.Count(LogLevel::Error), 1);
  }
}

TEST(Falling, TheBinUsesUpLeftoversAndSendsOtherThingsBackWhereTheyWereMade) {
  Town t;
  Node* fx = t.w.CreateNode("eat");
  auto* bin = t.Vessel<Container_Ash_bin>("bin", {5, -2}, {3, 2});
  // Neither the peel nor the toy is a seed, so what happens to them does not come from this list.
  bin->ComeIntypes.push_back(ObjType::seed);
  ParticleSystem* sparkle;
  AudioSource* binSound;
  {
    World::BuildScope scope(t.w);
    sparkle = fx->AddComponent<ParticleSystem>();
    // Playing on waking is off for both effects, so if they play later, the bin started them.
    sparkle->playOnAwake = false;
    binSound = bin->node()->AddComponent<AudioSource>();
    binSound->playOnAwake = false;
    binSound->clip = AudioClip::CreateSilent("bin", 1);
  }
  bin->particle = sparkle;  // the bin woke before the sparkle existed
  t.Frames(1);
  OrderContrl* peel = t.Thing({"peel", ObjType::food, {5, 1}});
  OrderContrl* toy = t.Thing({"toy", ObjType::other, {-2, 1}});
  // Becomes empty when the node is destroyed. The plain pointer peel must not be used after that.
  Ref<Node> peelNode(peel->node());
  EXPECT_FALSE(sparkle->isPlaying());
  EXPECT_FALSE(binSound->isPlaying());
  peel->SetVessels(false);
  // Disabled at once on release, before the peel is destroyed during the following 0.6 seconds.
  EXPECT_FALSE(peel->enabled());
  t.Seconds(0.6f);
  EXPECT_FALSE(peelNode);
  EXPECT_TRUE(binSound->isPlaying());
  EXPECT_TRUE(sparkle->isPlaying());
  EXPECT_NEAR(fx->position().x, 5, 1e-5);

  toy->SetPosition({5, 1, 0});
  toy->SetVessels(false);
  t.Seconds(0.6f);
  EXPECT_EQ(toy->node()->parent(), bin->node());
  // The toy was made at x -2 and goes back there, although it was dropped at 5 and is now the
  // bin's child. The sparkle moves to the same place.
  EXPECT_NEAR(toy->position().x, -2, 1e-5);
  EXPECT_TRUE(toy->enabled());
  EXPECT_TRUE(toy->boxCollider()->enabled());
  EXPECT_NEAR(fx->position().x, -2, 1e-5);
}

}  // namespace
}  // namespace tt
