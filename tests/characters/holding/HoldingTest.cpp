/*
 * Checks what happens when a thing is let go near a figure: a hand or head takes it, or a mouth
 * eats it. It also covers the stain overlay and a hen laying eggs. Most tests build a Wardrobe,
 * place a figure, run a frame, place a thing, run another frame and call TakeThing or BeEaten
 * directly; one goes through finger input instead. Holding is read from two sides, the slot (Held)
 * and the node tree (parent), which have to agree. Waits of 0.35 s let the move into a hand or
 * onto a head finish before scale and position are read.
 */
#include <gtest/gtest.h>

#include "characters/LaidEgg.h"
#include "characters/Nest.h"
#include "engine/base/Random.h"
#include "engine/render/SortingGroup.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

// A small thing (0.2 x 0.2) whose centre is at `at`.
OrderContrl* Thing(Wardrobe& t, Vec3 at, const char* name = "ball", ObjType kind = ObjType::other) {
  return t.Thing({name, kind, at, {0.2f, 0.2f}});
}

TEST(Holding, AHandTakesWhatIsLetGoCloserThanNineTenths) {
  // The reach excludes its limit: a ball 0.89 from the anchor is taken, one at 0.9 is not, for
  // either hand.
  struct Case {
    const char* hand;
    float offset;
    bool taken;
  } cases[] = {{"zuoshou", 0.9f, false},
               {"zuoshou", 0.89f, true},
               {"youshou", 0.9f, false},
               {"youshou", 0.89f, true}};
  for (const Case& k : cases) {
    // A fresh scene for each case, so a ball taken in one cannot fill the hand in the next.
    Wardrobe t;
    OrderContrl* cat = t.Figure("mao", {0, -2, 0});
    t.Frames(1);
    bool left = std::string(k.hand) == "zuoshou";
    Vec3 anchor = left ? cat->GetLeftHand() : cat->GetRightHand();
    // Away from the other hand and below the head.
    OrderContrl* ball = Thing(t, {anchor.x + (left ? -k.offset : k.offset), anchor.y, 0});
    t.Frames(1);
    EXPECT_EQ(ball->TakeThing(), k.taken) << k.hand << " " << k.offset;
    // A refused ball must be missing from the slot too, so the slot is compared in both outcomes.
    OrderContrl* held = cat->Held(left ? HoldSlot::leftHand : HoldSlot::rightHand);
    EXPECT_EQ(held == ball, k.taken) << k.hand << " " << k.offset;
    if (k.taken) {
      EXPECT_EQ(ball->node()->parent(), cat->node()->Find(k.hand));
      // The parent changes at once, but the shrink to half size and the slide onto the anchor take
      // time, so those are read after the wait.
      t.Seconds(0.35f);
      EXPECT_NEAR(ball->node()->localScale().x, 0.5f, 1e-4);
      EXPECT_LT(PlaneDistance(ball->position(), anchor), 1e-3);
      EXPECT_EQ(ball->mainRenderer()->sortingOrder, 6);
      EXPECT_FLOAT_EQ(ball->boxCollider()->size.z, 1);
    }
  }
}

TEST(Holding, TheLeftHandComesFirstAndTheFirstCharacterInTheAreaListWins) {
  Wardrobe t;
  OrderContrl* first = t.Figure("mao", {0, -2, 0});
  OrderContrl* second = t.Figure("gou", {0.3f, -2, 0});
  t.Frames(1);
  Vec3 l = first->GetLeftHand(), r = first->GetRightHand();
  // Midway between the first figure's hands, the ball is equally far from both, so distance cannot
  // decide and the order of the hands does.
  OrderContrl* ball = Thing(t, {(l.x + r.x) / 2, l.y, 0});
  t.Frames(1);
  // A precondition: the second figure's hand must be in reach as well, or its staying empty would
  // prove nothing about the order.
  ASSERT_LT(PlaneDistance(ball->position(), second->GetLeftHand()), 0.9f);
  ASSERT_TRUE(ball->TakeThing());
  EXPECT_EQ(first->Held(HoldSlot::leftHand), ball);
  EXPECT_FALSE(first->Held(HoldSlot::rightHand));
  EXPECT_FALSE(second->Held(HoldSlot::leftHand));
}

TEST(Holding, ASecondThingInAFullHandDropsTheFirstAtFullSize) {
  Wardrobe t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  Vec3 anchor = cat->GetLeftHand();
  OrderContrl* ball = Thing(t, {anchor.x - 0.3f, anchor.y, 0}, "ball");
  t.Frames(1);
  ASSERT_TRUE(ball->TakeThing());
  // The ball reaches half size before the block arrives, so the full size checked at the end is a
  // real change back.
  t.Seconds(0.35f);
  OrderContrl* block = Thing(t, {anchor.x - 0.3f, anchor.y, 0}, "block");
  t.Frames(1);
  ASSERT_TRUE(block->TakeThing());
  EXPECT_EQ(cat->Held(HoldSlot::leftHand), block);
  // The slot can name only the block, so the ball's parent is checked separately to show that it
  // left the hand node too.
  EXPECT_NE(ball->node()->parent(), cat->node()->Find("zuoshou"));
  EXPECT_TRUE(ball->InLastParents(cat->node()));
  t.Seconds(0.35f);
  EXPECT_NEAR(ball->node()->localScale().x, 1, 1e-4);
  EXPECT_NEAR(block->node()->localScale().x, 0.5f, 1e-4);
}

/// Every hand and head of the figures holds at most one thing, the one its slot names.
void ExpectOneThingAHand(std::initializer_list<OrderContrl*> figures) {
  // Counts children of the holder nodes instead of trusting the slots: a slot names one thing and
  // could not reveal a second one still hanging from the same node. Children without an
  // OrderContrl are ignored.
  for (OrderContrl* f : figures) {
    struct Holder {
      const char* node;
      HoldSlot slot;
    };
    for (Holder h : {Holder{"zuoshou", HoldSlot::leftHand}, Holder{"youshou", HoldSlot::rightHand},
                     Holder{"tou", HoldSlot::head}}) {
      SCOPED_TRACE(f->node()->name() + "/" + h.node);
      int held = 0;
      for (auto& child : f->node()->Find(h.node)->children())
        if (auto* o = child->GetComponent<OrderContrl>()) {
          ++held;
          EXPECT_EQ(f->Held(h.slot), o) << child->name() << " is held but not in the slot";
        }
      // Zero passes as well, so this says nothing about whether a thing was taken.
      EXPECT_LE(held, 1);
    }
  }
}

TEST(Holding, TwoFingersLettingGoInOneFrameBesideTwoBusyHandsLeaveOneThingAHand) {
  // The two left hands are 0.6 apart and each holds something, so what one hand drops
  // for a new thing reaches the other hand, whose own thing reaches back.
  Wardrobe t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  OrderContrl* dog = t.Figure("gou", {-0.6f, -2, 0});
  t.Frames(1);
  Vec3 catHand = cat->GetLeftHand(), dogHand = dog->GetLeftHand();
  // The cup lies on the cat's hand and 0.6 from the dog's, within reach of both; the cat was made
  // first and takes it.
  OrderContrl* cup = Thing(t, catHand, "cup");
  t.Frames(1);
  ASSERT_TRUE(cup->TakeThing());
  // 0.35 beyond the dog's hand is 0.95 from the cat's, just out of its 0.9 reach, so the pot can
  // only go to the dog and the cup stays where it is.
  OrderContrl* pot = Thing(t, {dogHand.x - 0.35f, dogHand.y, 0}, "pot");
  t.Frames(1);
  ASSERT_TRUE(pot->TakeThing());
  ASSERT_EQ(cat->Held(HoldSlot::leftHand), cup);
  ASSERT_EQ(dog->Held(HoldSlot::leftHand), pot);
  t.Seconds(0.35f);

  // Both start far from the figures, so nothing takes them before the fingers carry them over.
  OrderContrl* ball = Thing(t, {3, 2, 0}, "ball");
  OrderContrl* block = Thing(t, {4.5f, 2, 0}, "block");
  t.Frames(1);
  const Vec2 up{0, 1};  // a held thing sits a unit above its finger
  t.input().PressFinger(1, t.Screen({3, 2}));
  t.input().PressFinger(2, t.Screen({4.5f, 2}));
  t.Frames(1);
  ASSERT_TRUE(ball->drag()->isClick && block->drag()->isClick);
  // The fingers aim one unit below the hands, which puts the carried things right at the anchors.
  Vec2 toCat = t.Screen(catHand.xy() - up), toDog = t.Screen(dogHand.xy() - up);
  t.input().MoveFinger(1, toCat);
  t.input().MoveFinger(2, toDog);
  t.Frames(1);
  // No frame runs between the two releases, so both drops fall in the same frame; a frame in
  // between would make them two separate, easier cases.
  t.input().ReleaseFinger(1, toCat);
  t.input().ReleaseFinger(2, toDog);
  t.Frames(2);
  ExpectOneThingAHand({cat, dog});
  // Looks again later, so that a second thing arriving in a hand only after a while is caught too.
  t.Seconds(3);
  ExpectOneThingAHand({cat, dog});
}

TEST(Holding, WhatAHandOrAHeadLetsGoLeavesItEvenWherePlacementLeavesThingsBe) {
  // A place with no node tagged "Ground" (as the line-up is): a fall there keeps the
  // thing's parent, so placement alone never took the old thing out of the hand.
  struct Case {
    const char* holder;
    // Computes the drop point from the live figure, because each case builds its own cat after
    // this table is made.
    Vec3 (*at)(OrderContrl& figure);
  } cases[] = {
      {"zuoshou",
       [](OrderContrl& f) {
         Vec3 a = f.GetLeftHand();
         return Vec3{a.x - 0.3f, a.y, 0};
       }},
      {"tou",
       [](OrderContrl& f) {
         Vec3 h = f.node()->Find("tou")->position();
         return Vec3{h.x, h.y + 0.3f, 0};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    Wardrobe t;
    t.groundNode->SetTag("Untagged");
    OrderContrl* cat = t.Figure("mao", {0, -2, 0});
    t.Frames(1);
    std::vector<OrderContrl*> given;
    // Three things in a row make the holder give up its occupant twice, the second time one that
    // had itself pushed another out.
    for (const char* name : {"ball", "block", "cup"}) {
      given.push_back(Thing(t, c.at(*cat), name));
      t.Frames(1);
      ASSERT_TRUE(given.back()->TakeThing()) << name;
      t.Seconds(0.35f);
    }
    ExpectOneThingAHand({cat});
    for (OrderContrl* o : {given[0], given[1]})
      EXPECT_NE(o->node()->parent(), cat->node()->Find(c.holder)) << o->node()->name();
    EXPECT_EQ(given[2]->node()->parent(), cat->node()->Find(c.holder));
  }
}

TEST(Holding, AFigureWhoseBoxIsOffOrThatIsInactiveTakesNothing) {
  struct Case {
    const char* what;
    void (*off)(OrderContrl& figure);
  } cases[] = {
      {"box switched off", [](OrderContrl& f) { f.Collider2d->SetEnabled(false); }},
      {"figure inactive", [](OrderContrl& f) { f.node()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wardrobe t;
    OrderContrl* cat = t.Figure("mao", {0, -2, 0});
    t.Frames(1);
    Vec3 anchor = cat->GetLeftHand();
    // Switched off only after the anchor was read. The ball then lies exactly on that anchor, so
    // distance cannot be the reason it is refused.
    c.off(*cat);
    OrderContrl* ball = Thing(t, anchor);
    t.Frames(1);
    EXPECT_FALSE(ball->TakeThing());
    EXPECT_FALSE(cat->Held(HoldSlot::leftHand));
  }
}

TEST(Holding, AHeadTakesAThingWhoseBottomIsNearItAndDropsWhatWasThere) {
  Wardrobe t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  Vec3 head = cat->node()->Find("tou")->position();
  // The pot is 0.4 high with its centre 0.5 above the head node, so its bottom is 0.3 above it.
  OrderContrl* pot = t.Thing({"pot", ObjType::other, {head.x, head.y + 0.5f, 0}, {0.4f, 0.4f}});
  t.Frames(1);
  ASSERT_TRUE(pot->TakeThing());
  EXPECT_EQ(cat->Held(HoldSlot::head), pot);
  // The last parent is the figure's own node, not the head node the pot hangs from.
  EXPECT_EQ(pot->lastParent(), cat->node());
  t.Seconds(0.35f);
  Vec3 top = cat->GetHead();
  // 0.2 is half the pot's unscaled height of 0.4: its bottom rests on the point GetHead gives.
  EXPECT_NEAR(pot->position().y, top.y + 0.2f, 1e-3);
  OrderContrl* cup = t.Thing({"cup", ObjType::other, {head.x, head.y + 0.5f, 0}, {0.4f, 0.4f}});
  t.Frames(1);
  ASSERT_TRUE(cup->TakeThing());
  EXPECT_EQ(cat->Held(HoldSlot::head), cup);
  EXPECT_NE(pot->node()->parent(), cat->node()->Find("tou"));
}

TEST(Holding, ASleepingCharacterRefusesThingsButStillEats) {
  Wardrobe t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  t.Rig(cat).Sleep();
  Vec3 anchor = cat->GetLeftHand();
  OrderContrl* ball = Thing(t, {anchor.x - 0.3f, anchor.y, 0});
  Vec3 mouth = cat->node()->Find("box/zui")->position();
  OrderContrl* apple = Thing(t, {mouth.x + 0.1f, mouth.y, 0}, "apple", ObjType::food);
  t.Frames(1);
  EXPECT_FALSE(ball->TakeThing());
  EXPECT_FALSE(cat->Held(HoldSlot::leftHand));
  // The Ref turns false once the node is destroyed, so it can still be asked after the apple is
  // gone, when the plain pointer must not be used.
  Ref<Node> eaten = apple->node();
  EXPECT_TRUE(apple->BeEaten());
  auto* head = cat->node()->Find("tou")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(head->sprite, t.eat);
  t.Frames(1);
  EXPECT_FALSE(eaten);
  t.Seconds(1.35f);
  // The eating face gives way to the closed eyes, not the ordinary face, because the cat is still
  // asleep.
  EXPECT_EQ(head->sprite, t.blink);
}

TEST(Eating, FoodOverTheHeadButFourTenthsFromTheMouthIsNotEaten) {
  struct Case {
    float offset;
    bool eaten;
  } cases[] = {{0.39f, true}, {0.4f, false}};
  for (const Case& k : cases) {
    Wardrobe t;
    OrderContrl* cat = t.Figure("mao", {0, -2, 0});
    t.Frames(1);
    Vec3 mouth = cat->node()->Find("box/zui")->position();
    // Straight above the mouth, so the offset is the whole distance; 0.4 itself is already too
    // far.
    OrderContrl* apple = Thing(t, {mouth.x, mouth.y + k.offset, 0}, "apple", ObjType::food);
    t.Frames(1);
    EXPECT_EQ(apple->BeEaten(), k.eaten) << k.offset;
  }
}

TEST(Eating, FoodFarFromEveryHeadIsNotEaten) {
  Wardrobe t;
  t.Figure("mao", {0, -2, 0});
  OrderContrl* apple = Thing(t, {6, 3, 0}, "apple", ObjType::food);
  t.Frames(1);
  EXPECT_FALSE(apple->BeEaten());
}

TEST(Stain, TheOverlayShowsForTenSecondsAfterAStain) {
  Wardrobe t;
  OrderContrl* shirt = t.Thing({"shirt", ObjType::other, {0, 0, 0}, {1, 1}});
  Node* overlay = t.Part(shirt->node(), "wuzi", {0, 0, 0}, {1, 1});
  t.Frames(2);
  auto* wz = overlay->GetComponent<SpriteRenderer>();
  EXPECT_EQ(wz->color.a, 0);
  shirt->Stain();
  // Sampled on both sides of the ten seconds: still opaque at 9.9 s, clear again at 10.1 s.
  t.Seconds(9.9f);
  EXPECT_EQ(wz->color.a, 1);
  t.Seconds(0.2f);
  EXPECT_EQ(wz->color.a, 0);
  OrderContrl* plain = t.Thing({"plain", ObjType::other, {3, 0, 0}, {1, 1}});
  t.Frames(1);
  // Without a "wuzi" part there is nothing to show, and no countdown starts.
  plain->Stain();
  EXPECT_EQ(plain->stainSecondsLeft(), 0);
}

// A Wardrobe with a nest and a hen under it, whose two egg templates count how often they are
// called.
struct Barn : Wardrobe {
  Nest* house;
  OrderContrl* hen;
  int made = 0;

  Barn() {
    Node* h = w.CreateNode("henhouse", home);
    h->SetPosition({1, -1, 0});
    house = h->AddComponent<Nest>();
    // Inside this struct, Thing is the Wardrobe's member, not the small helper at the top.
    hen = Thing({"hen", ObjType::animals, {1, -1, 0}, {0.8f, 0.8f}, h, false},
                [this](OrderContrl& o) {
                  o.MyUAC = MakeArmature(o.node(), {"dj_1", "dj_2"});
                  o.Template_jd1 = Maker("egg");
                  o.Template_jd2 = Maker("golden");
                });
  }
  // The returned template captures this, so it must not be called once the Barn is gone.
  NodeTemplate Maker(const char* look) {
    return [this, look](Vec3 at, Quat rotation, Node* parent) {
      ++made;
      World::BuildScope scope(w);
      Node* n = w.CreateNode(look, parent);
      n->SetPosition(at);
      n->SetRotation(rotation);
      n->AddComponent<SortingGroup>();
      n->AddComponent<LaidEgg>();
      return n;
    };
  }
};

TEST(Eggs, AHenLaysOneEggWhileTheHouseHasNoneAndItsAnimationsChain) {
  Barn b;
  b.Frames(1);
  Random::Seed(3);
  b.hen->Layeggs();
  // The nest already has its egg, so this call must add nothing; made stays at 1.
  b.hen->Layeggs();
  b.Frames(2);
  EXPECT_EQ(b.made, 1);
  EXPECT_TRUE(b.house->haveEgg);
  Node* laid = nullptr;
  // Eggs are put beside the nest, under home, and are renamed when laid, so the template's look is
  // not the name to search for. Either kind will do here.
  for (auto& c : b.home->children())
    if (c->name() == "Egg" || c->name() == "GoldEgg") laid = c.get();
  ASSERT_NE(laid, nullptr);
  Vec3 offset = laid->position() - b.house->node()->position();
  EXPECT_NEAR(offset.y, 0.7f, 1e-4);
  EXPECT_LE(std::fabs(offset.x), 0.2f + 1e-5f);
  float angle = laid->eulerAngles().z;
  // Euler angles come back as 0 to 360. An egg 0.1 to the right leans -10 degrees, which reads as
  // 350 and is brought back to -10.
  if (angle > 180) angle -= 360;
  EXPECT_NEAR(angle, -100 * offset.x, 1e-2);
  EXPECT_EQ(laid->GetComponent<SortingGroup>()->sortingOrder, -1);
  EXPECT_EQ(laid->GetComponent<LaidEgg>()->muji.get(), b.hen->MyUAC.get());
  EXPECT_EQ(laid->GetComponent<LaidEgg>()->henhouse.get(), b.house);
  EXPECT_EQ(b.hen->MyUAC->animation.lastAnimationName(), "dj_1");
  b.Seconds(0.6f);
  EXPECT_EQ(b.hen->MyUAC->animation.lastAnimationName(), "dj_2");
}

TEST(Eggs, OneEggInEightIsGolden) {
  Barn b;
  b.Frames(1);
  Random::Seed(11);
  int golden = 0;
  constexpr int kLays = 800;
  for (int i = 0; i < kLays; ++i) {
    // Nothing collects the eggs here, so the nest is emptied by hand or the hen would stop after
    // the first.
    b.house->haveEgg = false;
    b.hen->Layeggs();
    b.Frames(1);
    for (auto& c : b.home->children())
      if (c->name() == "GoldEgg" || c->name() == "Egg") {
        golden += c->name() == "GoldEgg";
        // Counted eggs stay under home, so the new name keeps the next pass from counting them
        // again.
        c->SetName("counted");
      }
  }
  EXPECT_EQ(b.made, kLays);
  // One in eight of 800 is 100; the standard deviation is about 9.4, so these limits leave roughly
  // three of them on either side.
  EXPECT_GT(golden, 70);
  EXPECT_LT(golden, 130);
}

}  // namespace
}  // namespace tt::test
