/*
 * Checks how flowers are tied into bouquets and how the seed machine turns colours into seeds, in
 * a small town built in code. Shop adds bouquet pictures, a sparkle and silent sounds to that
 * town, and Machine builds the seed machine on top of Shop. Flower tests place the flowers, run a
 * frame and then mostly invoke the held flower's OverEvent, as a release would. Machine tests tap
 * colours, call Compound and look up the resulting seed in the world by its type.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "locations/florist/CompoundContrl.h"
#include "locations/florist/FloristOtherEvents.h"
#include "locations/florist/SyntheticSeed.h"
#include "services/sound/SoundPool.h"
#include "tests/core/CoreFixture.h"

namespace tt::test {
namespace {

/// A florist built in code: its root carries the bouquet pictures; the shared sparkle
/// "eat" and a pool of silent sounds.
struct Shop : Town {
  FloristOtherEvents* events;
  ParticleSystem* sparkle;
  Shop() {
    World::BuildScope scope(w);
    events = home->AddComponent<FloristOtherEvents>();
    // The order counts: the picture column of the bouquet cases indexes this list, so bouquet_1
    // has to be at 0 and bouquet_3 at 2.
    for (const char* b : {"bouquet_1", "bouquet_2", "bouquet_3"})
      events->sprites.push_back(BlankSprite(0.8f, 1, b));
    sparkle = w.CreateNode("eat")->AddComponent<ParticleSystem>();
    // CompoundSoundPlays asks for sound 1, so the pool has to be filled that far.
    for (int i = 0; i < 3; ++i)
      SoundPool::GetInstance()->AddSound(AudioClip::CreateSilent("pool", 0.5f));
  }
  // Makes a draggable flower of the given kind, 0.4 wide. Drag and Sr are not set here, so run a
  // frame before using them.
  CompoundContrl* Flower(CompoundType kind, Vec3 at) {
    OrderContrl* o = Thing({"flower", ObjType::other, at, {0.4f, 0.6f}});
    World::BuildScope scope(w);
    auto* c = o->node()->AddComponent<CompoundContrl>();
    c->_CompoundType = kind;
    return c;
  }
  bool CompoundSoundPlays() { return SoundPool::GetInstance()->IsPlaying(1); }
};

using K = CompoundType;

// Covers all six ordered pairs of the three flowers. The released flower turns into the bouquet,
// and its partner is kept as a hidden child instead of being destroyed.
TEST(Florist, TwoFlowersOfDifferentKindsTieIntoTheirBouquetWhicheverIsReleased) {
  struct Case {
    K released, partner, result;
    int picture;
  } cases[] = {
      {K::flower_1, K::flower_2, K::bouquet_1, 0}, {K::flower_1, K::flower_3, K::bouquet_2, 1},
      {K::flower_2, K::flower_1, K::bouquet_1, 0}, {K::flower_2, K::flower_3, K::bouquet_3, 2},
      {K::flower_3, K::flower_1, K::bouquet_2, 1}, {K::flower_3, K::flower_2, K::bouquet_3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.released) * 10 + static_cast<int>(c.partner));
    Shop t;
    CompoundContrl* held = t.Flower(c.released, {0, 0});
    // The partner is about 0.32 away (the root of 0.09 + 0.01), within reach; the next test shows
    // that 0.4 is not.
    CompoundContrl* other = t.Flower(c.partner, {0.3f, 0.1f});
    t.Frames(1);
    held->Drag->OverEvent.Invoke();
    EXPECT_TRUE(t.CompoundSoundPlays());
    EXPECT_EQ(held->_CompoundType, c.result);
    EXPECT_EQ(held->Sr->sprite, t.events->sprites[c.picture]);
    EXPECT_EQ(other->node()->parent(), held->node());
    EXPECT_FALSE(other->node()->activeSelf());
    EXPECT_TRUE(t.sparkle->isPlaying());
    EXPECT_NEAR(held->order->boxCollider()->size.x, 0.8f, 1e-3);  // refitted to the bouquet
  }
}

// In the first three cases the flowers are 0.2 apart, so only their kinds can prevent the bouquet;
// in the last the kinds fit and only the distance does.
TEST(Florist, ReleasesThatMakeNoBouquetOnlyPlayTheSound) {
  struct Case {
    const char* what;
    K released, partner;
    float apart;
  } cases[] = {
      {"same kind", K::flower_2, K::flower_2, 0.2f},
      {"a bouquet onto a flower", K::bouquet_1, K::flower_3, 0.2f},
      {"a flower onto a bouquet", K::flower_3, K::bouquet_1, 0.2f},
      {"0.4 apart is too far", K::flower_1, K::flower_2, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shop t;
    CompoundContrl* held = t.Flower(c.released, {0, 0});
    CompoundContrl* other = t.Flower(c.partner, {c.apart, 0});
    // Kept from before the release, to show that a failed try leaves the picture alone.
    auto picture = held->GetComponent<SpriteRenderer>()->sprite;
    t.Frames(1);
    held->Drag->OverEvent.Invoke();
    EXPECT_TRUE(t.CompoundSoundPlays());
    EXPECT_EQ(held->_CompoundType, c.released);
    EXPECT_EQ(held->Sr->sprite, picture);
    EXPECT_TRUE(other->node()->activeSelf());
    EXPECT_NE(other->node()->parent(), held->node());
  }
}

TEST(Florist, AFlowerOfTheSameKindInReachDoesNotHideAFittingOneBehindIt) {
  Shop t;
  CompoundContrl* held = t.Flower(K::flower_1, {0, 0});
  CompoundContrl* twin = t.Flower(K::flower_1, {0.1f, 0});
  CompoundContrl* fit = t.Flower(K::flower_3, {-0.2f, 0});
  t.Frames(1);
  // The twin is nearer, 0.1 against 0.2, and was made first, so a search that settled for the
  // first or nearest flower would miss the fitting one.
  EXPECT_EQ(held->CanCompound(), fit);
  EXPECT_TRUE(twin->node()->activeSelf());
}

/// The seed machine: three slots at rest at (0, 0), a mixing vessel, a working tween and
/// a seed template of single seeds.
struct Machine : Shop {
  SyntheticSeed* m;
  std::vector<std::shared_ptr<Sprite>> seedPictures;
  Machine() {
    World::BuildScope scope(w);
    Node* n = w.CreateNode("machine", home);
    n->SetPosition({-6, -5, 0});  // its seeds come out at (0, 0)
    n->AddComponent<AudioSource>()->clip = AudioClip::CreateSilent("mix", 1);
    m = n->AddComponent<SyntheticSeed>();
    Node* slots[3];
    for (int i = 0; i < 3; ++i) {
      slots[i] = w.CreateNode("slot" + std::to_string(i), n);
      slots[i]->AddComponent<SpriteRenderer>();
    }
    m->_Blue = slots[0];
    m->_Red = slots[1];
    m->_Yellow = slots[2];
    // Red, yellow, blue is the order the machine indexes: the rising test expects blue at 2, red
    // at 0 and yellow at 1.
    for (const char* c : {"red", "yellow", "blue"})
      m->color_sprites.push_back(BlankSprite(0.5f, 0.5f, c));
    Node* liquor = w.CreateNode("liquor", n);
    liquor->AddComponent<SpriteRenderer>();
    liquor->SetActive(false);
    m->mixed_liquor = liquor;
    auto* work = n->AddComponent<TweenAnimation>();
    work->animationType = TweenAnimationType::LocalMoveY;
    work->autoPlay = false;
    m->_animation = work;
    m->particlesystem = w.CreateNode("bubbles", n)->AddComponent<ParticleSystem>();
    // One picture per possible seed; the index is also the number in the seed's name.
    for (int i = 0; i < 7; ++i)
      seedPictures.push_back(BlankSprite(0.3f, 0.3f, "seed" + std::to_string(i)));
    m->sprites = seedPictures;
    // Takes the place of a seed prefab: each call builds a new tagged seed at the asked position.
    // It captures this, so a Machine must not be copied or moved once built.
    m->Template = [this](Vec3 p, Quat, Node* parent) {
      OrderContrl* s = Thing({"seed", ObjType::seed, p, {0.3f, 0.3f}, parent});
      s->node()->SetTag("seed");
      return s->node();
    };
  }
  // Collects every thing of type seed in the world. The order is whatever the search returns, so
  // take the first entry only where a single seed was made.
  std::vector<Node*> Seeds() {
    std::vector<Node*> out;
    for (OrderContrl* o : w.FindObjectsOfType<OrderContrl>())
      if (o->_type == ObjType::seed) out.push_back(o->node());
    return out;
  }
};

// Neither order nor repetition matters, only which colours were tapped: two blues give seed 0 just
// as one does, and yellow, yellow, red gives 5 like yellow, red.
TEST(SeedMachine, EachSetOfColoursMakesItsOwnSeed) {
  struct Case {
    std::vector<char> taps;
    int seed;
  } cases[] = {
      {{'b'}, 0},      {{'y'}, 1},           {{'r'}, 2},      {{'b', 'y'}, 3},      {{'b', 'r'}, 4},
      {{'y', 'r'}, 5}, {{'r', 'y', 'b'}, 6}, {{'b', 'b'}, 0}, {{'y', 'y', 'r'}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.taps.begin(), c.taps.end()));
    Machine t;
    t.Frames(1);
    for (char tap : c.taps) (tap == 'b' ? t.m->Blue() : tap == 'y' ? t.m->Yellow() : t.m->Red());
    t.Seconds(0.5f);
    t.m->Compound();
    auto seeds = t.Seeds();
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0]->name(), "Seed_" + std::to_string(c.seed));
    EXPECT_EQ(seeds[0]->GetComponent<SpriteRenderer>()->sprite, t.seedPictures[c.seed]);
    // The machine stands at x = -6, so 0 means that the seed came out 6 to its right.
    EXPECT_NEAR(seeds[0]->position().x, 0, 1e-4);
    // Compound clears the colours at once, without waiting for the spin to end.
    EXPECT_EQ(t.m->blue + t.m->yellow + t.m->red, 0);
  }
}

TEST(SeedMachine, MixingWithoutAColourMakesNothing) {
  Machine t;
  t.Frames(1);
  t.m->Compound();
  EXPECT_TRUE(t.log.Contains("合成失败！！！", LogLevel::Error));
  EXPECT_TRUE(t.Seeds().empty());
  EXPECT_FALSE(t.m->mixed_liquor->activeSelf());
}

// Each slot rises 0.85 times its turn: blue, tapped first, to 0.85, red to 1.7 and yellow to 2.55.
// The earlier colour is drawn in front, the first at order 2 and the third at 0.
TEST(SeedMachine, ColoursRiseByTheirTurnAFourthTapChangesNothingAndTheSpinEndsTheMix) {
  Machine t;
  t.Frames(1);
  t.m->Blue();
  t.m->Red();
  t.m->Yellow();
  t.Seconds(2.2f);
  EXPECT_NEAR(t.m->_Blue->localPosition().y, 0.85f, 1e-3);
  EXPECT_NEAR(t.m->_Red->localPosition().y, 1.7f, 1e-3);
  EXPECT_NEAR(t.m->_Yellow->localPosition().y, 2.55f, 1e-3);
  EXPECT_EQ(t.m->Sr_B->sprite, t.m->color_sprites[2]);
  EXPECT_EQ(t.m->Sr_R->sprite, t.m->color_sprites[0]);
  EXPECT_EQ(t.m->Sr_Y->sprite, t.m->color_sprites[1]);
  EXPECT_EQ(t.m->Sr_Y->sortingOrder, 0);
  EXPECT_EQ(t.m->Sr_B->sortingOrder, 2);

  t.m->Blue();  // a fourth colour before mixing
  // The sum is 16 with one tap of each colour, so the extra blue added nothing, although
  // ClickCount below shows that the tap was counted.
  EXPECT_EQ(t.m->blue + t.m->yellow + t.m->red, 16);
  t.m->Compound();
  EXPECT_EQ(t.Seeds()[0]->name(), "Seed_6");
  EXPECT_TRUE(t.m->mixed_liquor->activeSelf());
  t.Seconds(1);
  EXPECT_EQ(t.m->ClickCount, 4);  // only the end of the spin puts the count back
  // Brings the time since Compound to 2.1 seconds; the spin is still running at 1 second and has
  // ended by now.
  t.Seconds(1.1f);
  EXPECT_EQ(t.m->ClickCount, 0);
  EXPECT_FALSE(t.m->mixed_liquor->activeSelf());
  for (Node* slot : {t.m->_Blue.get(), t.m->_Red.get(), t.m->_Yellow.get()})
    EXPECT_NEAR(slot->localPosition().y, 0, 1e-4);
  // The seed has dropped out and fallen onto the ground line.
  EXPECT_EQ(t.Seeds()[0]->parent(), t.groundNode);
}

}  // namespace
}  // namespace tt::test
