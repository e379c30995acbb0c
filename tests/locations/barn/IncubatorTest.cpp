/*
 * Drives an incubator through opening, loading and closing, and checks which eggs hatch, how many
 * a run allows, and what a golden egg turns into. Hatchery builds the node tree by hand, and the
 * tests put eggs under the slots while the door is open, run a frame, then click again to close.
 * Incubator::Count is static, so it outlives any one incubator and is shared by the tests.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "locations/barn/Incubator.h"
#include "locations/barn/egg.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

/// An incubator laid out as content lays it out: body, door, tray, open door, then the
/// slots, each a 2D box; eggs are put straight into slots.
struct Hatchery : Town {
  Incubator* incubator;
  std::vector<Node*> slots;
  Hatchery(int slotCount = 3) {
    // Cleared here and again in the destructor, because a count left by one test would bring the
    // next one closer to the limit of twenty.
    Incubator::Count = 0;
    World::BuildScope scope(w);
    Node* n = w.CreateNode("incubator", home);
    // Creation order fixes the child indices: the tests read body as child 0 and tray as child 2
    // when they check depth.
    for (const char* part : {"body", "door", "tray", "door_open"}) w.CreateNode(part, n);
    n->Find("door_open")->SetActive(false);
    for (int i = 0; i < slotCount; ++i) {
      Node* s = w.CreateNode("slot", n);
      s->AddComponent<BoxCollider2D>()->SetEnabled(false);
      slots.push_back(s);
    }
    auto* light = w.CreateNode("light", n)->AddComponent<SpriteRenderer>();
    light->color = Color::clear();
    incubator = n->AddComponent<Incubator>();
    incubator->Light = light;
  }
  ~Hatchery() { Incubator::Count = 0; }
  Node* Egg(Node* slot, const char* name = "Egg") {
    OrderContrl* o = Thing({name, ObjType::other, {}, {0.4f, 0.5f}, slot});
    World::BuildScope scope(w);
    // The shell must be child 0 and the chick child 1; hatching is checked by the first going
    // inactive and the second active.
    w.CreateNode("shell", o->node());
    w.CreateNode("chick", o->node())->SetActive(false);
    o->node()->AddComponent<egg>();
    return o->node();
  }
  // Looks at the first slot alone, so it needs a Hatchery with at least one slot.
  bool SlotsOn() const { return slots[0]->GetComponent<BoxCollider2D>()->enabled(); }
};

TEST(Incubator, OpeningFreesTheSlotsAndClosingHatchesEachLonePlainEgg) {
  Hatchery h;
  h.Frames(1);
  h.incubator->OnClick();
  EXPECT_FALSE(h.incubator->Door->activeSelf());
  EXPECT_TRUE(h.incubator->Door2->activeSelf());
  EXPECT_TRUE(h.SlotsOn());
  EXPECT_NEAR(h.incubator->node()->GetChild(0)->localPosition().z, -5, 1e-5);
  Node* plain = h.Egg(h.slots[0]);
  Node* golden = h.Egg(h.slots[1], "GoldEgg");
  Node* crowdedA = h.Egg(h.slots[2]);
  Node* crowdedB = h.Egg(h.slots[2]);
  h.Frames(1);
  h.incubator->OnClick();
  EXPECT_FALSE(h.SlotsOn()) << "closed slots cannot be reached";
  EXPECT_NEAR(h.incubator->node()->GetChild(2)->localPosition().z, 0, 1e-5);
  EXPECT_EQ(plain->name(), "xiaoji");
  EXPECT_FALSE(plain->GetChild(0)->activeSelf());
  EXPECT_TRUE(plain->GetChild(1)->activeSelf());
  EXPECT_EQ(plain->GetComponent<OrderContrl>()->_type, ObjType::animals);
  EXPECT_EQ(golden->name(), "GoldEgg");
  EXPECT_EQ(crowdedA->name(), "Egg") << "a slot with two things is skipped";
  EXPECT_EQ(crowdedB->name(), "Egg");
  EXPECT_EQ(Incubator::Count, 1);
  h.Seconds(0.5f);
  EXPECT_GT(h.incubator->Light->color.a, 0.3f) << "the warming light comes up";
  h.Seconds(0.7f);
  // 1.2 seconds after closing, the light has come up and gone back to zero alpha.
  EXPECT_EQ(h.incubator->Light->color.a, 0) << "and clears once it is full";
  // A chick put back hatches nothing more.
  h.incubator->OnClick();
  // One click opens and the next closes, so this is a full second round with the chick still in
  // its slot.
  h.incubator->OnClick();
  EXPECT_EQ(Incubator::Count, 1);
}

TEST(Incubator, TheTwentyFirstEggOfARunDoesNotHatch) {
  Hatchery h(1);
  h.Frames(1);
  // Starts one short of the limit: the next hatch makes 20, and the egg after it must stay an egg.
  Incubator::Count = 19;
  h.incubator->OnClick();
  Node* twentieth = h.Egg(h.slots[0]);
  h.Frames(1);
  h.incubator->OnClick();
  EXPECT_EQ(twentieth->name(), "xiaoji");
  EXPECT_EQ(Incubator::Count, 20);
  h.incubator->OnClick();
  // The chick has to leave the slot, or the new egg would be skipped for sharing it and the limit
  // would go untested.
  twentieth->SetParent(h.home);
  Node* next = h.Egg(h.slots[0]);
  h.Frames(1);
  h.incubator->OnClick();
  EXPECT_EQ(next->name(), "Egg");
  EXPECT_EQ(Incubator::Count, 20);
}

TEST(Incubator, AnIncubatorWithoutItsDoorOrSlotsSaysSo) {
  Town t;
  {
    World::BuildScope scope(t.w);
    t.w.CreateNode("incubator", t.home)->AddComponent<Incubator>();
  }
  t.Frames(1);
  EXPECT_TRUE(t.log.Contains("door", LogLevel::Error));
  EXPECT_TRUE(t.log.Contains("slots", LogLevel::Error));
}

TEST(Eggs, AGoldenEggTurnsIntoOneOfItsSurprisesAndStaysAThing) {
  Town t;
  auto star = BlankSprite(0.6f, 0.6f, "star"), heart = BlankSprite(0.5f, 0.5f, "heart");
  OrderContrl* o = t.Thing({"GoldEgg", ObjType::other, {0, 0, 0}, {0.4f, 0.5f}});
  egg* e;
  {
    World::BuildScope scope(t.w);
    e = o->node()->AddComponent<egg>();
    e->sprites = {star, heart};
  }
  t.Frames(1);
  e->SmashGoldEgg();
  t.Frames(1);
  EXPECT_TRUE(o->mainRenderer()->sprite == star || o->mainRenderer()->sprite == heart);
  EXPECT_EQ(o->node()->GetComponent<egg>(), nullptr);
  // The expected width follows the sprite that was drawn, 0.6 for the star or 0.5 for the heart;
  // the egg itself was 0.4 wide.
  EXPECT_NEAR(o->boxCollider()->bounds().size().x, o->mainRenderer()->sprite == star ? 0.6f : 0.5f,
              1e-3)
      << "the box fits the surprise";
}

}  // namespace
}  // namespace tt::test
