/*
 * Plays sowing, care and harvest on farms built in code, raising the drag events by hand instead
 * of simulating touches. Bags and tools act once their holder has been moved and its DragEvent
 * invoked; a single seed goes in when it is placed over a bed and released with SetVessels(false).
 * The outcome is read back from the bed: Have tells whether it is taken, Count how far the crop
 * has come. Each test runs a frame between building and its first gesture, because the gestures go
 * through links such as drag, which the helpers here do not set.
 */
#include <gtest/gtest.h>

#include "core/ModelDrag.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "locations/farmland/Kettle.h"
#include "locations/farmland/SowSeed.h"
#include "scenes/switching/SceneContrl.h"
#include "tests/locations/farmland/FarmlandFixture.h"

namespace tt::test {
namespace {

/// A seed bag named like its crop: the bag node drags, its child "bag" sows and holds
/// the seed particles as its first child.
SowSeed* Bag(Farm& t, const char* name, Vec3 at) {
  OrderContrl* o = t.Thing({name, ObjType::other, at, {0.6f, 0.8f}});
  World::BuildScope scope(t.w);
  // The sowing component sits one level below the dragged node: gestures move the holder through
  // drag, while the tests read the tilt from this child.
  Node* bag = t.w.CreateNode("bag", o->node());
  t.w.CreateNode("seeds", bag)->AddComponent<ParticleSystem>();
  return bag->AddComponent<SowSeed>();
}

/// A can (or with `npk` a fertiliser bag) whose spout is its first child, 0.5 right of
/// the tool; the can's water is its holder's second child.
Kettle* Can(Farm& t, Vec3 at, bool npk = false) {
  OrderContrl* o = t.Thing({npk ? "npk" : "can", ObjType::other, at, {0.8f, 0.8f}});
  World::BuildScope scope(t.w);
  // A can is two nodes, the dragged holder and a body with the Kettle; a fertiliser bag is a
  // single node that carries spout, water and Kettle itself.
  Node* tool = npk ? o->node() : t.w.CreateNode("body", o->node());
  t.w.CreateNode("spout", tool)->SetLocalPosition({0.5f, 0, 0});
  Node* water = t.w.CreateNode("water", npk ? tool : o->node());
  if (!npk) water->SetSiblingIndex(1);
  // Starts hidden, so a test that finds the water active knows that pouring switched it on.
  water->SetActive(false);
  tool->AddComponent<AudioSource>()->clip = AudioClip::CreateSilent("pour", 1);
  auto* k = tool->AddComponent<Kettle>();
  k->IsNPK = npk;
  return k;
}

/// Puts the tool's spout where it reaches the bed (2 above its top centre) and moves it.
void PourOn(Kettle& k, const Container_Soil& bed) {
  Node* holder = k.drag->node();
  Vec3 spout = k.Pos->position();
  Vec2 aim = bed.Pos() + Vec2{0, 2};
  // Shifts the holder by the gap between spout and aim, so the spout's own offset cancels out.
  // With Pos() at (0, 0) the aim is (0, 2); an upright can at (-5, 3) has its spout at (-4.5, 3),
  // and the holder moves by (4.5, -1).
  holder->Translate({aim.x - spout.x, aim.y - spout.y, 0});
  k.drag->DragEvent.Invoke();
}

// Jumps the bag's holder straight to the point and raises a single drag step, so nothing on the
// way there is visited.
void MoveOver(SowSeed& bag, Vec3 at) {
  bag.drag->node()->SetPosition(at);
  bag.drag->DragEvent.Invoke();
}

// Follows one bag crop through a full cycle. Count goes 1 at sowing, 2 after water, 3 after
// fertiliser and back to 0 when the harvest opens, while Have stays true until the pieces are
// picked.
TEST(Soil, ABagCropGrowsBySowingWaterAndFertiliserAndIsPickedFreeWhileTheBagStays) {
  Farm t;
  Container_Soil* bed = t.Bed("bed", {0, 0}, {{"Seed_ym"}});
  SowSeed* bag = Bag(t, "Seed_ym", {5, 3});
  Kettle* can = Can(t, {-5, 3});
  Kettle* npk = Can(t, {-7, 3}, true);
  t.Frames(1);

  MoveOver(*bag, bed->node()->position() + Vec3{0.3f, 0.5f, 0});
  EXPECT_TRUE(bed->Have);
  EXPECT_EQ(bed->Count, 1);
  EXPECT_EQ(Farm::ActiveStage(*bed, "Seed_ym"), 0);
  EXPECT_EQ(bed->TipsSr->sprite, t.water);
  bag->drag->OverEvent.Invoke();
  EXPECT_FLOAT_EQ(bag->node()->eulerAngles().z, 0);

  // Care while a stage still grows starts nothing; the bubble already asks for more.
  PourOn(*can, *bed);
  EXPECT_EQ(bed->Count, 1);
  // The early watering moved the bubble on but not the crop: below, fertiliser still leaves Count
  // at 1 and it takes the can again to reach 2.
  EXPECT_EQ(bed->TipsSr->sprite, t.fertiliser);
  t.GrowOut();
  PourOn(*npk, *bed);  // fertiliser before water: nothing
  EXPECT_EQ(bed->Count, 1);
  PourOn(*can, *bed);
  EXPECT_EQ(bed->Count, 2);
  EXPECT_EQ(Farm::ActiveStage(*bed, "Seed_ym"), 1);
  t.GrowOut();
  PourOn(*can, *bed);  // a second watering does nothing
  EXPECT_EQ(bed->Count, 2);
  PourOn(*npk, *bed);
  EXPECT_EQ(bed->Count, 3);
  t.GrowOut();

  Flower* set = Farm::Harvest(*bed, "Seed_ym");
  ASSERT_TRUE(set->node()->activeSelf());
  EXPECT_EQ(bed->TipsSr->sprite, nullptr);
  EXPECT_TRUE(bed->DragonModels.empty());
  // Count 0 together with Have true marks a ripe bed: growth is over, yet the bed stays taken
  // until its produce is gone.
  EXPECT_EQ(bed->Count, 0);
  EXPECT_TRUE(bed->Have);
  EXPECT_EQ(bed->PlantName, "Seed_ym");
  EXPECT_EQ(
      bed->node()->Find("Seed_ym/stage2")->GetComponent<Armature>()->animation.lastAnimationName(),
      "dj");
  for (auto& point : set->pos) {
    ASSERT_EQ(point->childCount(), 1);
    EXPECT_EQ(point->GetChild(0)->name(), "harvest");
  }
  EXPECT_TRUE(t.sparkle->isPlaying());

  t.PickAll(*set);
  t.Frames(2);
  EXPECT_FALSE(bed->Have);
  EXPECT_FALSE(set->node()->activeSelf());
  EXPECT_FALSE(bed->node()->Find("Seed_ym/stage2")->activeSelf());
  EXPECT_TRUE(bag->node());  // the bag outlives the harvest

  // The same bag sows again without any rebuilding, so the harvest must have put the crop's stages
  // back to where the first can show.
  MoveOver(*bag, bed->node()->position());
  EXPECT_TRUE(bed->Have);
  EXPECT_EQ(Farm::ActiveStage(*bed, "Seed_ym"), 0);
  EXPECT_EQ(t.log.Count(LogLevel::Error), 0);
}

// Gives fertiliser first and water second, the order that the bag crop above refuses; a single
// seed advances with either.
TEST(Soil, ASingleSeedSinksInGrowsAStagePerCareAndIsDestroyedAtTheHarvest) {
  Farm t;
  Container_Soil* bed = t.Bed("bed", {0, 0}, {{"Seed_3"}});
  Kettle* can = Can(t, {-5, 3});
  Kettle* npk = Can(t, {-7, 3}, true);
  t.Frames(1);
  OrderContrl* seed = t.SeedOver(*bed, "Seed_3");
  // A Ref turns false once its node is destroyed, so the end of the test can ask about the seed
  // without touching a dead pointer.
  Ref<Node> seedNode = seed->node();
  t.Frames(1);
  seed->SetVessels(false);
  EXPECT_EQ(seedNode->parent(), bed->node());
  // While the crop grows the seed is only hidden under the bed; it is destroyed when the harvest
  // opens.
  EXPECT_FALSE(seedNode->activeSelf());
  EXPECT_EQ(bed->ChildOrder.get(), seed);
  EXPECT_EQ(bed->Count, 1);
  EXPECT_EQ(bed->TipsSr->sprite, t.water);
  EXPECT_TRUE(t.sparkle->isPlaying());

  t.GrowOut();
  PourOn(*npk, *bed);  // either tool grows the next stage
  EXPECT_EQ(bed->Count, 2);
  t.GrowOut();
  PourOn(*can, *bed);
  EXPECT_EQ(bed->Count, 3);
  t.GrowOut();
  t.Frames(1);
  EXPECT_FALSE(seedNode);
  EXPECT_TRUE(Farm::Harvest(*bed, "Seed_3")->node()->activeSelf());
  EXPECT_EQ(t.log.Count(LogLevel::Error), 0);
}

// Each case spoils one property of an otherwise fitting seed. The heights bracket the reach of
// 2.0: 2.05 is refused here and 1.95 is taken further down.
TEST(Soil, ABedRefusesWhatItCannotGrowAndCanStillBeSownAfterwards) {
  struct Case {
    const char* what;
    const char* name;
    const char* tag;
    ObjType kind;
    float lift;
    bool errorLine;
  } cases[] = {
      {"not tagged as a seed", "Seed_1", "Untagged", ObjType::seed, 0.5f, false},
      {"a kind the bed does not take", "Seed_1", "seed", ObjType::food, 0.5f, false},
      {"released more than 2.0 above the bed", "Seed_1", "seed", ObjType::seed, 2.05f, false},
      {"a crop the bed does not know", "Seed_9", "seed", ObjType::seed, 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Farm t;
    Container_Soil* bed = t.Bed("bed", {0, 0}, {{"Seed_1"}});
    t.Frames(1);
    OrderContrl* thing = t.SeedOver(*bed, c.name, c.lift);
    thing->node()->SetTag(c.tag);
    thing->_type = c.kind;
    t.Frames(1);
    thing->SetVessels(false);
    EXPECT_NE(thing->node()->parent(), bed->node());
    // A refusal must leave no trace on either side: the thing does not record the bed as a parent,
    // and the bed holds neither a crop nor a ChildOrder.
    EXPECT_FALSE(thing->InLastParents(bed->node()));
    EXPECT_FALSE(bed->Have);
    EXPECT_FALSE(bed->ChildOrder);
    // Compares both ways: the unknown crop must log the error, and the other three refusals must
    // stay silent.
    EXPECT_EQ(t.log.Contains("grows no crop", LogLevel::Error), c.errorLine);

    OrderContrl* seed = t.SeedOver(*bed, "Seed_1", 1.95f);  // just within reach
    t.Frames(1);
    seed->SetVessels(false);
    EXPECT_EQ(seed->node()->parent(), bed->node());
    EXPECT_TRUE(bed->Have);
  }
}

TEST(Soil, ABagDraggedOverTwoBedsInOneMoveSowsBoth) {
  Farm t;
  Container_Soil* left = t.Bed("left", {-0.45f, 0}, {{"Seed_mz"}});
  Container_Soil* right = t.Bed("right", {0.45f, 0}, {{"Seed_mz"}});
  SowSeed* bag = Bag(t, "Seed_mz", {5, 3});
  t.Frames(1);
  // At x = 0 the bag is 0.45 from the centre of either bed, so one drag step has to serve both and
  // may not stop at the first bed found.
  MoveOver(*bag, {0, 0.2f, 0});
  EXPECT_TRUE(left->Have);
  EXPECT_TRUE(right->Have);
  EXPECT_EQ(left->ChildOrder.get(), bag->order.get());
  // Gives the tilt time to finish before its final angle is read.
  t.Seconds(0.6f);
  EXPECT_NEAR(bag->node()->eulerAngles().z, 53, 0.1f);
}

TEST(Soil, WateringAnEmptyBedOnlyTiltsTheCanAndPoursWithSound) {
  Farm t;
  Container_Soil* bed = t.Bed("bed", {0, 0}, {{"Seed_1"}});
  Kettle* can = Can(t, {-5, 3});
  t.Frames(1);
  PourOn(*can, *bed);
  EXPECT_TRUE(can->Water->activeSelf());
  EXPECT_TRUE(can->source->isPlaying());
  EXPECT_FALSE(bed->Have);
  t.Seconds(0.4f);
  EXPECT_NEAR(can->node()->eulerAngles().z, 33, 0.1f);
  // Out of reach the can turns back; let go, the water stops.
  can->drag->node()->Translate({5, 0, 0});
  can->drag->DragEvent.Invoke();
  // Leaving the bed's reach only turns the can back; the water runs on until the release.
  EXPECT_TRUE(can->Water->activeSelf());
  t.Seconds(0.4f);
  EXPECT_NEAR(can->node()->eulerAngles().z, 0, 0.1f);
  can->drag->OverEvent.Invoke();
  EXPECT_FALSE(can->Water->activeSelf());
}

// The tools are built and run a frame before the bed exists, so they do not know it until
// LoadedScene makes them look again.
TEST(Soil, TheToolsFindBedsMadeAfterThemAtTheEndOfALoadingPanel) {
  Farm t;
  SceneContrl* switcher;
  {
    World::BuildScope scope(t.w);
    switcher = t.w.CreateNode("SceneContrl")->AddComponent<SceneContrl>();
  }
  Kettle* can = Can(t, {-5, 3});
  SowSeed* bag = Bag(t, "Seed_ym", {5, 3});
  t.Frames(1);
  Container_Soil* bed = t.Bed("late", {0, 0}, {{"Seed_ym"}});
  t.Frames(1);
  MoveOver(*bag, bed->node()->position());
  PourOn(*can, *bed);
  EXPECT_FALSE(bed->Have);
  EXPECT_FALSE(can->Water->activeSelf());
  // Ends both drags, so the second try begins as a new gesture.
  bag->drag->OverEvent.Invoke();
  can->drag->OverEvent.Invoke();

  switcher->LoadedScene.Invoke();
  // Bag and can go to the same places as before, which leaves the event as the only reason for the
  // different outcome.
  MoveOver(*bag, bed->node()->position());
  EXPECT_TRUE(bed->Have);
  PourOn(*can, *bed);
  EXPECT_TRUE(can->Water->activeSelf());
}

TEST(Soil, APreSownBedWhoseDrawIsOneGrowsItsSecondStageByItself) {
  Farm t;
  std::vector<Farm::Crop> all;
  for (int i = 0; i < 7; ++i) all.push_back({"Seed_" + std::to_string(i)});
  Container_Soil* bed = t.Bed("bed", {0, 0}, all, true);
  t.Frames(1);
  ASSERT_TRUE(bed->Have);
  // Which of the seven crops was sown is not fixed, so only the prefix is checked and later lines
  // go through PlantName.
  ASSERT_TRUE(bed->PlantName.starts_with("Seed_"));
  bed->a = 1;
  t.Seconds(0.2f);
  EXPECT_EQ(bed->Count, 1);
  t.GrowOut();
  // This farm has no can or fertiliser, so the step from 1 to 2 comes from the bed itself.
  EXPECT_EQ(bed->Count, 2);
  EXPECT_EQ(bed->a, 0);
  EXPECT_EQ(Farm::ActiveStage(*bed, bed->PlantName), 1);
}

// Seed_0 has a stage without an armature and Seed_1 lacks its harvest set; Seed_2 is whole, with
// two stages instead of three.
TEST(Soil, BrokenCropsAreLeftOutWithAnErrorAndTheBedGrowsTheOthers) {
  Farm t;
  Container_Soil* bed =
      t.Bed("bed", {0, 0}, {{"Seed_0", 3, true, true, true}, {"Seed_1", 3, false}, {"Seed_2", 2}});
  t.Frames(1);
  // Both errors are logged as the bed starts, before any seed is offered.
  EXPECT_TRUE(t.log.Contains("\"Seed_0\" of bed Home/bed has a stage without its armature",
                             LogLevel::Error));
  EXPECT_TRUE(t.log.Contains("\"Seed_1\" of bed Home/bed has no harvest set", LogLevel::Error));
  for (const char* broken : {"Seed_0", "Seed_1"}) {
    OrderContrl* seed = t.SeedOver(*bed, broken);
    t.Frames(1);
    seed->SetVessels(false);
    EXPECT_FALSE(bed->Have) << broken;
  }
  OrderContrl* seed = t.SeedOver(*bed, "Seed_2");
  t.Frames(1);
  seed->SetVessels(false);
  EXPECT_TRUE(bed->Have);
}

// The crop has a single stage, so one GrowOut ripens it. With nothing to pick, the bed would stay
// taken for good unless the empty set released it.
TEST(Soil, AHarvestSetWithoutProduceSaysSoAndFreesItsBed) {
  Farm t;
  Container_Soil* bed = t.Bed("bed", {0, 0}, {{"Seed_4", 1, true, false}});
  t.Frames(1);
  OrderContrl* seed = t.SeedOver(*bed, "Seed_4");
  t.Frames(1);
  seed->SetVessels(false);
  t.GrowOut();
  t.Frames(2);
  EXPECT_TRUE(t.log.Contains("has no produce template", LogLevel::Error));
  EXPECT_FALSE(bed->Have);
  OrderContrl* again = t.SeedOver(*bed, "Seed_4");
  t.Frames(1);
  again->SetVessels(false);
  EXPECT_TRUE(bed->Have);
}

}  // namespace
}  // namespace tt::test
