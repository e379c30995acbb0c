/*
 * Exercises BartonOtherEvents one toy at a time: the cage lock, the tap and bucket, the cellar
 * hatch and the two switching pictures. The fixture puts the component on a bare node, and each
 * test builds just the parts its toy needs. Those parts are wired into the public fields before
 * the first frame runs. The handlers are then called directly, with no mouse involved, and time is
 * advanced where an animation has to finish.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "locations/barn/BartonOtherEvents.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

struct BarnToys : Town {
  BartonOtherEvents* events;
  BarnToys() {
    World::BuildScope scope(w);
    events = w.CreateNode("BartonOtherEvents", home)->AddComponent<BartonOtherEvents>();
  }
  // The position is local to the parent, which is the fixture's home unless another is given.
  Node* Part(const char* name, Vec3 at = {}, Node* parent = nullptr) {
    Node* n = w.CreateNode(name, parent ? parent : home);
    n->SetLocalPosition(at);
    return n;
  }
};

TEST(BarnCage, TheKeyAtTheLockOpensTheCageOnceAndTheDinosaursComeOutAfterTheLock) {
  BarnToys t;
  Node* lock = t.Part("lock");
  // The opening animation is made 0.5 s long; the waits further down depend on that length.
  t.events->UAC_kl_lock = MakeArmature(lock, {"开锁"}, 0.5f);
  t.events->LockPoint = t.Part("keyhole", {2, 0, 0});
  OrderContrl* key = t.Thing({"key", ObjType::other, {2.9f, 0, 0}, {0.3f, 0.3f}});
  t.events->Key = key->node();
  Node* dino = t.Part("dinosaur");
  Node* dilao = t.Part("dilao");
  dino->SetActive(false);
  dilao->SetActive(false);
  t.events->Dinosaurs = {dino};
  t.events->dilao = dilao;
  t.Frames(1);
  t.events->UnLock();
  EXPECT_FALSE(t.events->Unlock) << "0.9 away is too far";
  // Now 0.7 across and 0.3 up from the keyhole, about 0.76 away, which is within reach.
  key->SetPosition({2.7f, 0.3f, 0});
  t.events->UnLock();
  EXPECT_TRUE(t.events->Unlock);
  EXPECT_EQ(t.events->UAC_kl_lock->animation.lastAnimationName(), "开锁");
  t.Frames(1);
  EXPECT_FALSE(t.events->Key) << "the key is used up";
  EXPECT_FALSE(dino->activeSelf()) << "the lock opens first";
  // 0.6 s outlasts the 0.5 s animation. Its end hides the lock and brings out the dinosaurs, which
  // were still hidden one frame after unlocking.
  t.Seconds(0.6f);
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(dino->activeSelf());
  EXPECT_TRUE(dilao->activeSelf());
  // A second key at the lock does nothing.
  OrderContrl* again = t.Thing({"key", ObjType::other, {2, 0, 0}, {0.3f, 0.3f}});
  t.events->Key = again->node();
  t.events->UnLock();
  t.Frames(1);
  EXPECT_TRUE(t.events->Key);
}

TEST(BarnTap, TheBucketFillsOnlyWhileTheTapRunsAndItIsUnderTheStream) {
  // An odd number of taps leaves the water running and an even number leaves it off. With the
  // water on, a bucket 0.69 to the side still fills and one 0.7 away does not, so the limit itself
  // is excluded.
  struct Case {
    int taps;
    Vec3 bucket;
    bool fills;
  } cases[] = {
      {1, {0, -1.5f, 0}, true},  {1, {0.69f, -1.5f, 0}, true}, {1, {0.7f, -1.5f, 0}, false},
      {0, {0, -1.5f, 0}, false}, {2, {0, -1.5f, 0}, false},    {3, {0, -1.5f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.taps << " taps, bucket at " << c.bucket.x);
    BarnToys t;
    Node* stream = t.Part("stream");
    stream->SetLocalScale({1, 0, 1});
    t.events->Water = stream;
    t.events->WaterPoint = t.Part("under", {0, -1.5f, 0});
    auto* water = t.Part("water", c.bucket)->AddComponent<SpriteRenderer>();
    water->color = Color::clear();
    t.events->WaterInBucket = water;
    t.Frames(1);
    // The taps follow each other with no time between them, so a later tap has to override a
    // stream that is still growing or shrinking. Three taps must still end at the full height of
    // 1.2.
    for (int i = 0; i < c.taps; ++i) t.events->Running_water();
    t.Seconds(0.7f);
    EXPECT_NEAR(stream->localScale().y, c.taps % 2 == 1 ? 1.2f : 0, 1e-4);
    t.events->BucketDrag();
    t.Seconds(0.7f);
    EXPECT_NEAR(water->color.a, c.fills ? 1 : 0, 1e-4);
  }
}

TEST(BarnHatch, TheCellarHatchOpensAndClosesItsPassage) {
  BarnToys t;
  Node* hatch = t.Part("dijiao");
  // Three plain children come first, which puts the passage at index 3 and the lid at index 4. The
  // handler receives only the hatch, so keep this order.
  for (int i = 0; i < 3; ++i) t.Part("part", {}, hatch);
  Node* passage = t.Part("passage", {0, 0, 5}, hatch);
  Node* lid = t.Part("lid", {0, 0, 5}, hatch);
  auto* way = passage->AddComponent<BoxCollider2D>();
  way->SetEnabled(false);
  t.Frames(1);
  // Opening brings lid and passage from depth 5 to 0 and enables the passage's collider; the next
  // call undoes it.
  t.events->dijiao(hatch);
  EXPECT_TRUE(way->enabled());
  EXPECT_EQ(lid->localPosition().z, 0);
  EXPECT_EQ(passage->localPosition().z, 0);
  t.events->dijiao(hatch);
  EXPECT_FALSE(way->enabled());
  EXPECT_EQ(lid->localPosition().z, 5);
  lid->SetLocalPosition({0, 0, 2});  // neither open nor shut: left alone
  t.events->dijiao(hatch);
  EXPECT_EQ(lid->localPosition().z, 2);
  EXPECT_EQ(passage->localPosition().z, 5);
}

TEST(BarnPictures, TheComputerAndTheMuralSwitchBetweenTheirTwoPictures) {
  BarnToys t;
  auto a = BlankSprite(1, 1, "a"), b = BlankSprite(1, 1, "b");
  auto* screen = t.Part("computer")->AddComponent<SpriteRenderer>();
  auto* mural = t.Part("mural")->AddComponent<SpriteRenderer>();
  t.events->Computer = screen;
  t.events->ComputerSprs = {a, b};
  t.events->Mural = mural;
  t.events->Mural_sprites = {b, a};
  t.Frames(1);
  // Neither renderer was given a picture, and the first click shows the second entry of its list:
  // b from {a, b}, and a from the mural's {b, a}.
  t.events->ComputeClick();
  EXPECT_EQ(screen->sprite, b);
  t.events->ComputeClick();
  EXPECT_EQ(screen->sprite, a);
  t.events->MuralClick();
  EXPECT_EQ(mural->sprite, a);
}

}  // namespace
}  // namespace tt::test
