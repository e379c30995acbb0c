/*
 * Checks that fingers pull hay from a dispenser and that a piece is eaten at an animal's mouth.
 * Paddock builds the yard and gives the dispenser a Template callback that makes the pieces; the
 * tests then press, move and release fingers with frames in between, and look up the results
 * through Pieces(). A carried piece rides one unit above its finger, so fingers are let go one
 * unit below where the piece should rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "locations/street/Forage.h"
#include "locations/street/MakeForage.h"
#include "scenes/camera/DragMoveCam.h"
#include "tests/locations/street/StreetFixture.h"

namespace tt::test {
namespace {

/// A hay dispenser at (-6, -2) and two animals, a goat whose mouth is at (0, 0) and a
/// pony whose mouth is at (6, 0); the "eat" sparkle waits at the origin.
struct Paddock : Street {
  MakeForage* dispenser;
  OrderContrl* goat;
  OrderContrl* pony;
  ParticleSystem* sparkle;
  std::shared_ptr<Sprite> hay = BlankSprite(0.6f, 0.4f, "hay");

  Paddock() {
    {
      World::BuildScope scope(w);
      sparkle = w.CreateNode("eat", home)->AddComponent<ParticleSystem>();
      sparkle->playOnAwake = false;
      sparkle->loop = false;
    }
    goat = Animal("goat", {0, -1, 0});
    pony = Animal("pony", {6, -1, 0});
    World::BuildScope scope(w);
    Node* n = w.CreateNode("hay_rack", home);
    n->SetPosition({-6, -2, 0});
    n->AddComponent<BoxCollider>()->size = {1.5f, 1.5f, 0.2f};
    dispenser = n->AddComponent<MakeForage>();
    dispenser->sprite = hay;
    dispenser->AnimalsOrders = {goat, pony};
    // The callback holds the fixture's address, so a Paddock must stay where it was built and not
    // be copied or moved. It hands the new piece's node back to the dispenser.
    dispenser->Template = [this](Vec3 at, Quat rotation, Node* parent) {
      OrderContrl* piece = Thing({"forage", ObjType::food, at, {0.3f, 0.3f}, parent});
      piece->node()->SetRotation(rotation);
      return piece->node();
    };
  }

  OrderContrl* Animal(const char* name, Vec3 at) {
    OrderContrl* a = Thing({name, ObjType::animals, at, {2, 2}});
    w.CreateNode("mouth", a->node())->SetLocalPosition({0, 1, 0});
    return a;
  }

  std::vector<Forage*> Pieces() { return w.FindObjectsOfType<Forage>(); }
};

TEST(MakeForage, EachFingerOnTheDispenserPullsItsOwnPiece) {
  Paddock p;
  p.Frames(1);
  const Vec2 rack = p.Screen({-6, -2});
  p.input().PressFinger(1, rack);
  p.Frames(1);
  ASSERT_EQ(p.Pieces().size(), 1u);
  Node* first = p.Pieces()[0]->node();
  EXPECT_EQ(first->layer(), 9);
  EXPECT_EQ(first->GetComponent<SpriteRenderer>()->sprite, p.hay);
  EXPECT_FALSE(first->GetComponent<DragMoveCam>()->canMove) << "no edge scroll before it moves";
  p.input().MoveFinger(1, p.Screen({-3, -2}));
  p.Frames(2);
  EXPECT_NEAR(first->position().x, -3, 1e-3) << "the finger that pulled it drags it";
  EXPECT_TRUE(first->GetComponent<DragMoveCam>()->canMove);

  p.input().PressFinger(2, rack);  // the first finger still holds its piece
  p.Frames(1);
  ASSERT_EQ(p.Pieces().size(), 2u);
  p.input().MoveFinger(2, p.Screen({-6, 2}));
  p.Frames(2);
  // The order of Pieces() is not relied on, so the second piece is found as the one that is not
  // `first`. Its finger goes to y 2, which puts the piece at 2 + 1 = 3.
  Node* second = p.Pieces()[0]->node() == first ? p.Pieces()[1]->node() : p.Pieces()[0]->node();
  EXPECT_NEAR(second->position().y, 3, 1e-3);
  EXPECT_NEAR(first->position().x, -3, 1e-3);
  EXPECT_EQ(p.dispenser->FingerID, 2);
}

TEST(MakeForage, TwoFingersLandingOnTheDispenserInOneFrameEachPullAPiece) {
  Paddock p;
  p.dispenser->node()->SetPosition({-6, -2, 0.4f});  // behind the pieces, as in the farm yard
  p.Frames(1);
  p.input().PressFinger(1, p.Screen({-6, -2}));
  p.input().PressFinger(2, p.Screen({-6, -2}));
  p.Frames(1);
  ASSERT_EQ(p.Pieces().size(), 2u)
      << "the first piece must not hide the rack from the second finger";
  p.input().MoveFinger(1, p.Screen({-3, -2}));
  p.input().MoveFinger(2, p.Screen({-6, 2}));
  p.Frames(2);
  std::vector<float> xs;
  for (Forage* f : p.Pieces()) xs.push_back(f->node()->position().x);
  // Sorted, because either piece may be listed first. Each x equals the finger's own x, as the one
  // unit of lift is along y only.
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], -6, 1e-3) << "each finger carries its own piece";
  EXPECT_NEAR(xs[1], -3, 1e-3);
}

TEST(Forage, APieceIsEatenOnlyAtAnActiveMouthWithinReach) {
  // Reach lies somewhere between 1.12 and 3.6: (0.5, 1) is sqrt(1.25), about 1.12, from the goat's
  // mouth, and (5, 0.5) is as far from the pony's, while (3, 2) is sqrt(13), about 3.6, from
  // either. The inactive case reuses the goat's spot, so the switched-off mouth alone makes the
  // difference.
  struct Case {
    const char* what;
    Vec2 releaseAt;  // where the piece comes to rest under the finger
    bool goatMouthActive;
    bool eaten;
    Vec2 sparkleAt;
  } cases[] = {
      {"far from every mouth", {3, 2}, true, false, {}},
      {"at the goat's mouth", {0.5f, 1}, true, true, {0, 0}},
      {"at the goat's mouth, inactive", {0.5f, 1}, false, false, {}},
      {"at the pony's mouth", {5, 0.5f}, true, true, {6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Paddock p;
    p.goat->node()->Find("mouth")->SetActive(c.goatMouthActive);
    p.Frames(1);
    p.input().PressFinger(1, p.Screen({-6, -2}));
    p.Frames(1);
    p.input().MoveFinger(1, p.Screen(c.releaseAt - Vec2{0, 1}));
    p.Frames(2);
    p.input().ReleaseFinger(1, p.Screen(c.releaseAt - Vec2{0, 1}));
    p.Frames(2);
    EXPECT_EQ(p.Pieces().empty(), c.eaten);
    EXPECT_EQ(p.SoundPlaying(4), c.eaten);
    EXPECT_EQ(p.sparkle->isPlaying(), c.eaten);
    if (c.eaten) {
      // The sparkle waits at (0, 0), which is also the goat's mouth, so it is the pony's case, at
      // (6, 0), that shows it being moved.
      EXPECT_EQ(p.sparkle->node()->position().xy(), c.sparkleAt);
    }
  }
}

}  // namespace
}  // namespace tt::test
