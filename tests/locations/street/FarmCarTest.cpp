/*
 * Drags wagons towards a farm car and checks whether they couple to it or stay loose. A coupled
 * wagon becomes the car's last child, so the next wagon has to be brought to that one instead of
 * to the car itself. The third coupling starts the train's run, which is followed frame by frame.
 * Farm supplies the car, the wagons and the drag used by the tests.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "locations/street/FarmlabdCar.h"
#include "tests/locations/street/StreetFixture.h"

namespace tt::test {
namespace {

/// The farm car "car" at (5, -2) with its five parts, the last a 2x2 piece at its
/// centre (left edge x 4), and wagons 3 wide.
struct Farm : Street {
  Node* farmCar = nullptr;

  // Without the car `farmCar` stays null, so a test that passes false must not touch it.
  explicit Farm(bool withCar = true) {
    if (!withCar) return;
    farmCar = w.CreateNode("car", home);
    farmCar->SetPosition({5, -2, 0});
    farmCar->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    for (int i = 0; i < 5; ++i)
      w.CreateNode("part" + std::to_string(i), farmCar)->AddComponent<SpriteRenderer>()->sprite =
          BlankSprite(2, 2);
  }

  FarmlabdCar* Wagon(Vec3 at) {
    OrderContrl* o = Thing({"wagon", ObjType::other, at, {3, 1}});
    World::BuildScope scope(w);
    o->node()->AddComponent<SortingGroup>();
    return o->node()->AddComponent<FarmlabdCar>();
  }

  /// Carries the wagon so that its centre comes to rest at `to` on release.
  void Carry(FarmlabdCar* wagon, Vec2 to) {
    Frames(1);
    input().PressFinger(0, Screen(wagon->node()->position().xy()));
    Frames(1);
    input().MoveFinger(0, Screen(to - Vec2{0, 1}));
    Frames(2);
    input().ReleaseFinger(0, Screen(to - Vec2{0, 1}));
    // A single frame follows the release, so the caller sees the wagon just after the decision to
    // couple, before its slide is over.
    Frames(1);
  }
};

TEST(FarmlabdCar, AWagonLetGoFarFromTheLastPieceStaysAnOrdinaryThing) {
  Farm f;
  FarmlabdCar* wagon = f.Wagon({-4, -3, 0});
  // Half the wagon's width of 3 added to 0.9 puts its right end at 2.4, while the last piece
  // begins at 5 - 1 = 4.
  f.Carry(wagon, {0.9f, -2});  // its right end 1.6 from the car's left end
  f.Seconds(1);
  EXPECT_EQ(wagon->node()->parent(), f.groundNode) << "it falls like anything else";
  EXPECT_TRUE(wagon->Myself->enabled());
  EXPECT_EQ(f.farmCar->childCount(), 5);
}

TEST(FarmlabdCar, ThreeCoupledWagonsSlideIntoPlaceGrowTheHullAndSetTheTrainOff) {
  Farm f;
  // Centre and size of the hull after each coupling. Centre plus half the width gives about 3.371
  // in all three rows (-0.429 + 3.800, -2.064 + 5.435, -3.767 + 7.138), so the right end stays put
  // and the hull grows only to the left.
  const Vec3 hulls[][2] = {{{-0.4286919f, 1.021914f, 1}, {7.599556f, 4.211729f, 0.2f}},
                           {{-2.063502f, 1.021914f, 1}, {10.86918f, 4.211729f, 0.2f}},
                           {{-3.767017f, 1.021914f, 1}, {14.27621f, 4.211729f, 0.2f}}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    FarmlabdCar* wagon = f.Wagon({-7.0f + i * 0.5f, -3, 0});
    f.Frames(1);
    // Right end 1.4 left of the car's last piece, 0.3 below its middle.
    Bounds last = f.farmCar->GetChild(f.farmCar->childCount() - 1)->GetComponent<SpriteRenderer>()->bounds();
    f.Carry(wagon, {last.min().x - 1.4f - 1.5f + 0.2f, last.center.y - 0.3f});
    EXPECT_EQ(wagon->node()->parent(), f.farmCar);
    // The five parts hold indices 0 to 4, so the wagons take 5, 6 and 7 in the order they were
    // coupled.
    EXPECT_EQ(wagon->node()->GetSiblingIndex(), 5 + i);
    EXPECT_FALSE(wagon->Myself->enabled());
    EXPECT_EQ(wagon->node()->layer(), 0);
    EXPECT_TRUE(f.SoundPlaying(3));
    f.Seconds(0.8f);
    // The places lie 3.319 apart, each further left: -2.42, -5.739 and -9.058.
    EXPECT_NEAR(wagon->node()->localPosition().x, i * -3.319f - 2.42f, 1e-4);
    EXPECT_NEAR(wagon->node()->localPosition().y, 0.2982359f, 1e-4);
    auto* hull = f.farmCar->GetComponent<BoxCollider>();
    EXPECT_EQ(hull->center, hulls[i][0]);
    EXPECT_EQ(hull->size, hulls[i][1]);
    EXPECT_FALSE(wagon->GetComponent<BoxCollider>()->enabled());
    if (i < 2) {
      EXPECT_FLOAT_EQ(f.farmCar->localPosition().x, 5) << "the train waits for three";
    }
  }
  // Out (1 s), back, out again, then it settles: 4 s in all.
  int peaks = 0;
  // `lowest` starts above any x the train reaches, so the first sample taken between the peaks
  // replaces it.
  float previous = f.farmCar->localPosition().x, lowest = 100;
  bool rising = true;
  for (int frame = 0; frame < 270; ++frame) {
    f.Frames(1);
    const float x = f.farmCar->localPosition().x;
    // A peak is counted when x first drops after a rise, and only if the value before the drop was
    // above 29.9. An equal value counts as rising, so a pause at the top does not split one peak
    // into two.
    if (rising && x < previous) peaks += previous > 29.9f;
    rising = x >= previous;
    if (peaks == 1) lowest = std::min(lowest, x);
    previous = x;
  }
  EXPECT_EQ(peaks, 2);
  // Positions are sampled once a frame and can miss the exact turning point, hence the wide
  // tolerance.
  EXPECT_NEAR(lowest, 5, 0.2f) << "back between the two runs";
  EXPECT_NEAR(f.farmCar->localPosition().x, 25.10699f, 1e-4);
}

TEST(FarmlabdCar, AWagonWithoutItsCarSaysSoAndStaysAnOrdinaryThing) {
  Farm f(false);
  FarmlabdCar* wagon = f.Wagon({-4, -3, 0});
  f.Frames(1);
  EXPECT_TRUE(f.log.Contains("no node \"car\"", LogLevel::Error));
  // The release must get through without a car to measure against, and the wagon then falls to the
  // ground as usual.
  f.Carry(wagon, {0, -2});
  f.Seconds(1);
  EXPECT_EQ(wagon->node()->parent(), f.groundNode);
  EXPECT_TRUE(wagon->Myself->enabled());
}

}  // namespace
}  // namespace tt::test
