/*
 * Checks what happens along the road: trigger zones that draw an event, the actions those events
 * play, and the road piece that moves to the other end when the car leaves it. Road parks the car
 * at x -20 and counts zone entries and event firings; Loop adds a Land piece for the car to drive
 * through. The tests move the car by hand and run frames so that entering and leaving are noticed.
 * Trigger::LastIndex is shared by the zones and outlives a test, so Road resets it together with
 * the random seed.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "locations/street/Land.h"
#include "locations/street/RadomEvents.h"
#include "locations/street/Trigger.h"
#include "scenes/buttons/ModelButton.h"
#include "tests/locations/street/StreetFixture.h"

namespace tt::test {
namespace {

struct Road : Street {
  Road() {
    Random::Seed(7);
    Trigger::LastIndex = 0;
    Car({-20, 0, 0});
  }

  /// A zone at x with `events` children, each a RadomEvents that counts its firings.
  Trigger* Zone(float x, int events, bool point = false) {
    World::BuildScope scope(w);
    Node* n = Box2D("zone", nullptr, {x, 0, 0}, {2, 3}, true);
    for (int i = 0; i < events; ++i) {
      auto* e = w.CreateNode("event" + std::to_string(i), n)->AddComponent<RadomEvents>();
      e->RadomEvent.AddListener([this, e] { ++fired[e]; });
    }
    auto* zone = n->AddComponent<Trigger>();
    zone->isPoint = point;
    zone->TriggerEnterEvent.AddListener([this, zone] { ++entered[zone]; });
    return zone;
  }

  // The frames after each move let the zone notice the car entering and then leaving; without the
  // second run the next visit could look like one long stay. At x -20 the car is clear of the
  // zones, the nearest of which stands at 0.
  void Visit(Trigger* zone) {
    car->SetPosition({zone->node()->position().x, 0, 0});
    Frames(3);
    car->SetPosition({-20, 0, 0});
    Frames(3);
  }

  int ActiveChild(Trigger* zone) {
    int found = -1;
    for (int i = 0; i < zone->node()->childCount(); ++i)
      if (zone->node()->GetChild(i)->activeSelf()) {
        EXPECT_EQ(found, -1) << "one event shows at a time";
        found = i;
      }
    return found;
  }

  std::map<RadomEvents*, int> fired;
  std::map<Trigger*, int> entered;
};

TEST(Trigger, AZoneOfFourOrMoreNeverDrawsTheLastIndexAgainButSmallerZonesMay) {
  Road r;
  Trigger* big = r.Zone(0, 4);
  Trigger* other = r.Zone(5, 5);
  Trigger* small = r.Zone(10, 2);
  Trigger* point = r.Zone(15, 3, true);
  int smallRepeats = 0;
  int pointRepeats = 0;
  std::set<int> bigDraws;
  for (int lap = 0; lap < 40; ++lap) {
    // The point zone comes last in the lap because it re-arms the others; without it they would
    // fire once and `entered[big]` would stay at 1 instead of reaching 40.
    for (Trigger* zone : {big, other, small, point}) {
      // The index left by the zone visited before, not by this zone's own last draw, as LastIndex
      // is one value for all zones. In the first lap it starts at 0, so `big` cannot open with
      // event 0.
      const int before = Trigger::LastIndex;
      r.Visit(zone);
      const int drawn = r.ActiveChild(zone);
      ASSERT_EQ(drawn, Trigger::LastIndex);
      if (zone == big || zone == other) {
        EXPECT_NE(drawn, before) << "lap " << lap;
      }
      if (zone == big) bigDraws.insert(drawn);
      if (zone == small) smallRepeats += drawn == before;
      if (zone == point) pointRepeats += drawn == before;
      EXPECT_EQ(r.fired[zone->node()->GetChild(drawn)->GetComponent<RadomEvents>()] > 0, true);
    }
  }
  EXPECT_EQ(bigDraws.size(), 4u) << "every event of a zone comes up";
  EXPECT_GT(smallRepeats, 0);
  EXPECT_GT(pointRepeats, 0);
  EXPECT_EQ(r.entered[big], 40);
}

TEST(Trigger, ASpentZoneWaitsForThePointZone) {
  Road r;
  Trigger* zone = r.Zone(0, 2);
  Trigger* point = r.Zone(10, 1, true);
  r.Visit(zone);
  r.Visit(zone);
  r.Visit(zone);
  EXPECT_EQ(r.entered[zone], 1);
  EXPECT_EQ(zone->count, 1);
  r.Visit(point);
  r.Visit(point);
  // The car brings three colliders into the zone, its body and two wheels, so two visits would
  // give up to 6 if the wheels counted.
  EXPECT_EQ(r.entered[point], 2) << "a point zone fires every time";
  EXPECT_EQ(zone->count, 0);
  r.Visit(zone);
  EXPECT_EQ(r.entered[zone], 2);

  // Only the car's own collider counts, not a wheel or another body.
  Node* cart = r.Box2D("cart", nullptr, {0, 0, 0}, {1, 1}, false);
  cart->AddComponent<Rigidbody2D>();
  // Re-arms the zone while the cart stands in it and the car stays out of it; five frames later
  // its entries must still be 2.
  r.Visit(point);
  r.Frames(5);
  EXPECT_EQ(r.entered[zone], 2);
}

TEST(Trigger, AZoneWithNoEventsSaysSoAndTheDriveGoesOn) {
  Road r;
  Trigger* empty = r.Zone(0, 0);
  EXPECT_TRUE(r.log.Contains("has no events", LogLevel::Error));
  r.Visit(empty);
  EXPECT_EQ(r.entered[empty], 1);
}

TEST(RadomEvents, FruitRipensInTurnAndTheStrawFigureShowsThenFadesInABurst) {
  Road r;
  Node* tree = r.w.CreateNode("tree", r.home);
  auto* ripen = tree->AddComponent<RadomEvents>();
  Node* fruits = r.w.CreateNode("fruits", tree);
  std::vector<SpriteRenderer*> apples;
  for (int i = 0; i < 3; ++i) {
    auto* sr = r.w.CreateNode("apple", fruits)->AddComponent<SpriteRenderer>();
    sr->color.a = 0;
    apples.push_back(sr);
  }
  // The fruits are sampled 0.3, 0.7 and 1.7 seconds after this call. Turns of half a second, for
  // example, would fit: at 0.7 the first is ripe, the second is under way and the third still
  // waits.
  ripen->Fructify();
  r.Seconds(0.3f);
  EXPECT_GT(apples[0]->color.a, 0.3f);
  EXPECT_FLOAT_EQ(apples[1]->color.a, 0);
  r.Seconds(0.4f);
  EXPECT_FLOAT_EQ(apples[0]->color.a, 1);
  EXPECT_GT(apples[1]->color.a, 0);
  EXPECT_FLOAT_EQ(apples[2]->color.a, 0);
  r.Seconds(1.0f);
  for (auto* sr : apples) EXPECT_FLOAT_EQ(sr->color.a, 1);

  Node* figure = r.w.CreateNode("daocao", r.home);
  auto* figureSprite = figure->AddComponent<SpriteRenderer>();
  auto* straw = figure->AddComponent<RadomEvents>();
  Node* hay = r.w.CreateNode("hay", figure);
  auto* haySprite = hay->AddComponent<SpriteRenderer>();
  haySprite->color = Color{0.5f, 0.5f, 0.5f, 0};
  ParticleSystem* burst;
  {
    World::BuildScope scope(r.w);
    burst = hay->AddComponent<ParticleSystem>();
    burst->playOnAwake = false;
    burst->loop = false;
  }
  ASSERT_FALSE(burst->isPlaying());
  straw->Daocao();
  EXPECT_EQ(haySprite->color, Color::white());
  straw->HitDaocao();
  EXPECT_TRUE(burst->isPlaying());
  r.Seconds(0.6f);
  EXPECT_FLOAT_EQ(figureSprite->color.a, 0);
}

TEST(RadomEvents, MolesPopUpInTurnAndAnEventCanTapItsOwnButton) {
  Road r;
  Node* field = r.w.CreateNode("moles", r.home);
  auto* moles = field->AddComponent<RadomEvents>();
  // The hills fill child slot 0 and have no button. They must not use up a turn, since the first
  // mole has to pop at once.
  r.w.CreateNode("hills", field);
  std::vector<double> popped(3, -1);
  for (int i = 0; i < 3; ++i) {
    World::BuildScope scope(r.w);
    Node* mole = r.w.CreateNode("mole", field);
    mole->AddComponent<BoxCollider>();
    mole->AddComponent<ModelButton>()->MyOnClick.AddListener(
        [&r, &popped, i] { popped[i] = r.w.time().time; });
  }
  const double start = r.w.time().time;
  moles->Whack_a_mole();
  EXPECT_DOUBLE_EQ(popped[0], start) << "the first pops at once";
  r.Seconds(0.5f);
  EXPECT_NEAR(popped[1] - start, 0.2, 0.04);  // waits end on frame boundaries
  EXPECT_NEAR(popped[2] - start, 0.4, 0.04);

  int taps = 0;
  field->AddComponent<ModelButton>()->MyOnClick.AddListener([&taps] { ++taps; });
  moles->PlayAni();
  EXPECT_EQ(taps, 1);

  auto* plain = r.w.CreateNode("plain", r.home)->AddComponent<RadomEvents>();
  plain->PlayAni();
  EXPECT_TRUE(r.log.Contains("has no ModelButton", LogLevel::Error));
}

TEST(RadomEvents, TheTeleportSendsTheCarToItsPoint) {
  Road r;
  auto* back = r.w.CreateNode("back", r.home)->AddComponent<RadomEvents>();
  back->ToPoint = {3, -1, 0};
  back->BackToStartingPoint();
  EXPECT_EQ(r.car->position(), (Vec3{3, -1, 0}));
}

/// A road piece 20 wide at x 0 and the car driving through it.
struct Loop : Road {
  Land* land;
  Loop() {
    Node* piece = Box2D("land", nullptr, {0, -4.6f, 0}, {20, 10}, true);
    land = piece->AddComponent<Land>();
  }
  /// Drives towards x until there, or until the piece takes the car.
  void DriveTo(float x) {
    // The direction is fixed here, so the loop also has to end once the piece takes the car and
    // carries it off. The 0.31 tolerance exceeds the 0.3 step, so the car cannot step over the
    // target.
    const float step = x > car->position().x ? 0.3f : -0.3f;
    while (std::abs(car->position().x - x) > 0.31f && car->parent() != land->node()) {
      car->Translate({step, 0, 0});
      Frames(1);
    }
    Frames(3);
  }
};

TEST(Land, TheCarLeavingThePieceTravelsWithItToTheOtherEnd) {
  // The car is 2 wide and the piece 20, so they part at 10 + 1 = 11 from the piece's centre,
  // before the targets at 14. Leaving on the left sends piece and car to the right end, and the
  // other way round.
  struct Case {
    float from, to;
    Vec3 end;
  } cases[] = {{5, -14, Land::kRightEnd}, {-5, 14, Land::kLeftEnd}};
  for (const Case& c : cases) {
    Loop r;
    r.car->SetPosition({c.from, 0, 0});
    r.Frames(3);
    r.DriveTo(c.to);
    EXPECT_EQ(r.car->parent(), r.land->node());
    EXPECT_EQ(r.land->node()->position(), c.end);
    EXPECT_NEAR(r.car->position().x - c.end.x, c.to > 0 ? 11 : -11, 0.5f)
        << "the car keeps its place just outside the piece";
    EXPECT_EQ(r.land->EnterPos, Vec2::zero());
  }
}

TEST(Land, LeavingTheStreetWhileOnThePieceMovesNothing) {
  Loop r;
  r.car->SetPosition({5, 0, 0});
  r.Frames(3);
  // At x 3 the car is still inside but left of where it entered, so a switch-off mistaken for a
  // departure would have a direction to act on.
  r.car->Translate({-2, 0, 0});
  r.Frames(3);
  r.home->SetActive(false);
  r.Frames(3);
  r.home->SetActive(true);
  EXPECT_EQ(r.car->parent(), r.home);
  EXPECT_EQ(r.land->node()->position(), (Vec3{0, -4.6f, 0}));
}

TEST(RadomEvents, TheWrapPointsPutThePieceAtTheEndTheCarHeadsFor) {
  // StartPoint acts with the car at x 1 and OverPoint with it at -1; with the car on the other
  // side, both leave car and piece alone. Piece and point stand at x 0.
  struct Case {
    bool start;
    float carX;
    bool moves;
    Vec3 end;
  } cases[] = {{true, 1, true, Land::kPointLeftEnd},
               {true, -1, false, {}},
               {false, -1, true, Land::kPointRightEnd},
               {false, 1, false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start ? "StartPoint" : "OverPoint") + " car x " +
                 std::to_string(c.carX));
    Loop r;
    // Puts the car on the piece, as Land does when the car leaves it. A point that acts hands the
    // car back to the street, since as a child it would be carried along when the piece moves.
    r.car->SetParent(r.land->node());
    r.car->SetPosition({c.carX, 0, 0});
    auto* point = r.w.CreateNode("point", r.home)->AddComponent<RadomEvents>();
    point->Land = r.land;
    c.start ? point->StartPoint() : point->OverPoint();
    if (c.moves) {
      EXPECT_EQ(r.car->parent(), r.home);
      EXPECT_EQ(r.land->node()->position(), c.end);
      EXPECT_FLOAT_EQ(r.car->position().x, c.carX) << "only the piece moves";
    } else {
      EXPECT_EQ(r.car->parent(), r.land->node());
      EXPECT_EQ(r.land->node()->position(), (Vec3{0, -4.6f, 0}));
    }
  }
}

}  // namespace
}  // namespace tt::test
