#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "locations/farmland/Container_Soil.h"
#include "tests/scenes/TownScene.h"

// The florist's three-colour seed grows in the farmland, through the real town and its
// scene switches: the seed is mixed by taps on the machine, the child goes back to the
// street and into the farmland, and drops the seed onto a bed.

namespace tt::test {
namespace {

struct Town : TownScene {
  /// A finger takes what shows at `from` and lets go with the thing hanging at `to`.
  void Carry(Vec3 from, Vec3 to) {
    Input& input = w.Get<Input>();
    input.PressMouse(ScreenPoint(from));
    Frames(1);
    Vec3 finger = to - Vec3{0, 1, 0};
    for (int s = 1; s <= 8; ++s) {
      input.MoveMouse(ScreenPoint(Vec3::Lerp(from, finger, s / 8.0f)));
      Frames(1);
    }
    input.ReleaseMouse(ScreenPoint(finger));
    Frames(1);
  }
};

TEST(MixedSeed, TheThreeColourSeedFromTheFloristGrowsInAFarmlandBed) {
  Town t;
  t.Tap({-1.5f, -2.9f, 0});  // the florist's door
  t.Seconds(6);
  ASSERT_TRUE(t.Find("Florist")->activeSelf());
  for (Vec3 button : {Vec3{1.2f, -1.15f, 0}, Vec3{1.2f, -2.15f, 0}, Vec3{1.2f, -3.15f, 0}})
    t.Tap(button);
  t.Seconds(1.5f);
  t.Tap({4.75f, -1.35f, 0});  // mix
  t.Seconds(2);
  Ref<Node> seed = t.Find("Florist/Ground/Seed_6");
  ASSERT_TRUE(seed) << "the machine made the three-colour seed";

  t.Tap(t.Find("Florist/Back")->position());
  t.Seconds(6);
  t.Tap({-4.5f, -2.9f, 0});  // the farmland's door
  t.Seconds(6);
  Node* farmland = t.Find("Farmland");
  ASSERT_TRUE(farmland->activeSelf());
  // The character tray that carries things between places is not in the town yet: the
  // seed is handed over to the farmland's ground here, where the child then takes it.
  seed->SetParent(t.Find("Farmland/Ground"));
  seed->SetPosition({-1, -3.09f, seed->position().z});
  t.Frames(1);

  Container_Soil* bed = t.Find("Farmland/field/bed2")->GetComponent<Container_Soil>();
  ASSERT_FALSE(bed->Have);
  t.Carry(seed->position(), bed->node()->position() + Vec3{0, 1.5f, 0});
  t.Seconds(1);
  EXPECT_EQ(seed->parent(), bed->node());
  EXPECT_EQ(bed->PlantName, "Seed_6");
  EXPECT_TRUE(bed->node()->Find("Seed_6/stage0")->activeSelf());
  EXPECT_EQ(t.Errors(), 0);
  for (const auto& line : t.log.lines())
    if (line.level >= LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace tt::test
