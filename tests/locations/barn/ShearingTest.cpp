/*
 * Checks shearing from the clipper's contact with a sheep to the tufts it drops, and then how
 * tufts let go together merge into something wearable. Pen joins a sheep, a clipper and a counting
 * tuft template; its Rub moves the clipper, fires the drag event and steps one frame, so contact
 * time grows with the number of calls. Tufts builds Wool things directly, without a sheep, and
 * fires the drag's OverEvent to let one go.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "locations/barn/Sheep.h"
#include "locations/barn/Wool.h"
#include "locations/barn/tuimaoji.h"
#include "services/sound/SoundPool.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

/// A sheep at the origin, a clipper off to the side and tufts made by the sheep's
/// template.
struct Pen : Town {
  Sheep* sheep;
  tuimaoji* clipper;
  int tufts = 0;
  Pen() {
    OrderContrl* body = Thing({"sheep", ObjType::animals, {0, -3, 0}, {2, 1.5f}});
    World::BuildScope scope(w);
    // The first two names are the woolly idle and tap animations, the last two their bald
    // counterparts.
    MakeArmature(body->node(), {"hd", "dj", "timao_hd", "timao_dj"});
    sheep = body->node()->AddComponent<Sheep>();
    // Stands in for the real tuft: it counts each drop and makes a plain thing named "wool"
    // without a Wool component, so these tufts never merge.
    sheep->Template = [this](Vec3 at, Quat, Node* parent) {
      ++tufts;
      OrderContrl* o = Thing({"wool", ObjType::other, at, {0.5f, 0.4f}, parent});
      return o->node();
    };
    OrderContrl* tool = Thing({"tuimaoji", ObjType::other, {6, 0, 0}, {0.6f, 0.4f}});
    clipper = tool->node()->AddComponent<tuimaoji>();
    clipper->Sheeps = {sheep};
    auto* pool = SoundPool::GetInstance();
    // Fills the pool up to and including index kSound, so the clipper's hum has a clip to play.
    for (int i = 0; i <= tuimaoji::kSound; ++i) pool->AddSound(AudioClip::CreateSilent("clip", 5));
  }
  bool Humming() { return SoundPool::GetInstance()->IsPlaying(tuimaoji::kSound); }
  /// Moves the clipper to `at` and reports one drag move, one frame.
  void Rub(Vec3 at) {
    clipper->node()->SetPosition(at);
    clipper->Myself->drag()->DragEvent.Invoke();
    Frames(1);
  }
};

TEST(Shearing, TheFirstTuftDropsAtOnceThenOneEveryPointSevenSecondsOfContact) {
  Pen p;
  p.Frames(1);
  p.Rub({0, -3, 0});
  EXPECT_EQ(p.tufts, 1);
  EXPECT_EQ(p.sheep->Count, 2);
  for (int i = 0; i < 40; ++i) p.Rub({0.2f, -3, 0});  // 0.67 s of contact
  EXPECT_EQ(p.tufts, 1);
  for (int i = 0; i < 30; ++i) p.Rub({4, 0, 0});  // off the sheep: time does not count
  EXPECT_EQ(p.tufts, 1);
  // 40 earlier frames plus these 4 make 44, about 0.73 s of contact, just past 0.7. Had the 30
  // frames off the sheep counted, the second tuft would have dropped before now.
  for (int i = 0; i < 4; ++i) p.Rub({0, -3, 0});
  EXPECT_EQ(p.tufts, 2);
  for (int i = 0; i < 60; ++i) p.Rub({0, -3, 0});
  EXPECT_EQ(p.tufts, 3);
  EXPECT_TRUE(p.sheep->IsBald);
  EXPECT_EQ(p.sheep->UAC->animation.lastAnimationName(), "timao_hd");
  for (int i = 0; i < 120; ++i) p.Rub({0, -3, 0});
  EXPECT_EQ(p.tufts, 3) << "a bald sheep drops nothing";
  EXPECT_TRUE(p.Humming()) << "the clipper hums on a bald sheep too";
  p.Rub({4, 0, 0});
  EXPECT_FALSE(p.Humming()) << "and stops once off the sheep";
}

TEST(Shearing, ADroppedTuftFallsToTheGround) {
  Pen p;
  p.Frames(1);
  p.Rub({0.5f, -2.5f, 0});
  p.Seconds(2);
  Node* tuft = p.w.Find("wool");
  ASSERT_NE(tuft, nullptr);
  // It is the bottom of the box that rests on the ground, not the tuft's centre; the unchanged x
  // shows a straight fall.
  EXPECT_NEAR(tuft->GetComponent<BoxCollider>()->bounds().min().y, Town::kGroundY, 0.05f);
  EXPECT_NEAR(tuft->position().x, 0.5f, 1e-4);
}

TEST(Shearing, TapsPlayTheWoollyOrBaldAnimationAndResetRegrows) {
  Pen p;
  p.Frames(1);
  p.sheep->OnClick();
  EXPECT_EQ(p.sheep->UAC->animation.lastAnimationName(), "dj");
  p.Seconds(0.2f);
  p.sheep->OnClick();  // ignored while the tap animation runs
  // Equal times show that the last state is still the first tap's, 0.2 s in, and that the second
  // tap did not start another animation.
  EXPECT_EQ(p.sheep->state_dj->currentTime(), p.sheep->UAC->animation.lastState()->currentTime());
  p.Seconds(0.4f);
  EXPECT_EQ(p.sheep->UAC->animation.lastAnimationName(), "hd");
  // Three falls use up the full Count of 3, which makes the sheep bald without the clipper.
  for (int i = 0; i < 3; ++i) p.sheep->FallWool(0, 0);
  p.sheep->OnClick();
  EXPECT_EQ(p.sheep->UAC->animation.lastAnimationName(), "timao_dj");
  p.Seconds(0.6f);
  EXPECT_EQ(p.sheep->UAC->animation.lastAnimationName(), "timao_hd");
  p.sheep->_Reset();
  EXPECT_FALSE(p.sheep->IsBald);
  EXPECT_EQ(p.sheep->Count, 3);
  EXPECT_EQ(p.sheep->UAC->animation.lastAnimationName(), "hd");
  p.sheep->FallWool(0, 0);
  // Three tufts before the reset and one after it make four, so the regrown wool can be cut again.
  EXPECT_EQ(p.tufts, 4);
}

TEST(Shearing, ASheepWithoutWoolStagesSaysWhichAreMissing) {
  Town t;
  OrderContrl* body = t.Thing({"sheep", ObjType::animals, {0, -3, 0}, {2, 1.5f}});
  {
    World::BuildScope scope(t.w);
    MakeArmature(body->node(), {"hd", "dj"});
    body->node()->AddComponent<Sheep>();
  }
  t.Frames(1);
  EXPECT_TRUE(t.log.Contains("timao_hd", LogLevel::Error));
  // The quotes are part of the search: a bare dj would also match inside timao_dj, which is
  // missing here.
  EXPECT_FALSE(t.log.Contains("\"dj\"", LogLevel::Error));
}

/// Tufts side by side: each one sees the others through its bounds.
struct Tufts : Town {
  std::shared_ptr<Sprite> accessory = BlankSprite(0.6f, 0.4f, "peishi_3");
  std::shared_ptr<Sprite> garment = BlankSprite(1.2f, 1.2f, "yi2");
  Wool* Tuft(Vec3 at) {
    OrderContrl* o = Thing({"wool", ObjType::other, at, {0.5f, 0.4f}});
    World::BuildScope scope(w);
    Wool* wool = o->node()->AddComponent<Wool>();
    wool->sprites = {accessory, garment};
    return wool;
  }
};

TEST(WoolTufts, TuftsLetGoTogetherBecomeOneWearableThing) {
  // The outcome is random, so several seeds are tried and the checks accept either sprite, each
  // with its matching name.
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    Tufts t;
    Wool* a = t.Tuft({0, 0, 0});
    // Boxes are 0.5 by 0.4, so offsets of 0.3 across, or 0.1 across and 0.2 up, overlap the first
    // tuft, while the one at x 5 is well clear.
    Wool* b = t.Tuft({0.3f, 0, 0});
    Wool* c = t.Tuft({0.1f, 0.2f, 0});
    Wool* far = t.Tuft({5, 0, 0});
    t.Frames(1);
    // Taken before the merge, since the Wool component is gone from the node afterwards and must
    // not be read through.
    OrderContrl* made = a->Myself.get();
    Random::Seed(seed);
    a->Myself->drag()->OverEvent.Invoke();
    t.Frames(1);
    EXPECT_EQ(made->GetComponent<Wool>(), nullptr) << "no longer a tuft";
    EXPECT_EQ(made->_type, ObjType::clothes);
    const std::string name = made->node()->name();
    ASSERT_TRUE(name == "peishi_3" || name == "yi2") << name;
    EXPECT_EQ(made->mainRenderer()->sprite, name == "peishi_3" ? t.accessory : t.garment);
    if (name == "peishi_3") {
      EXPECT_EQ(made->cap_ID, 2);
    }
    EXPECT_FALSE(b->node()->activeSelf());
    EXPECT_FALSE(c->node()->activeSelf());
    EXPECT_TRUE(far->node()->activeSelf());
    EXPECT_NE(far->GetComponent<Wool>(), nullptr);
  }
}

TEST(WoolTufts, ALoneTuftStaysATuft) {
  Tufts t;
  Wool* a = t.Tuft({0, 0, 0});
  // With centres 3 apart and boxes 0.5 wide, the two do not touch, so letting go finds no partner
  // and changes neither name nor type.
  t.Tuft({3, 0, 0});
  t.Frames(1);
  a->Myself->drag()->OverEvent.Invoke();
  t.Frames(1);
  EXPECT_EQ(a->node()->name(), "wool");
  EXPECT_EQ(a->Myself->_type, ObjType::other);
}

}  // namespace
}  // namespace tt::test
