#include <gtest/gtest.h>

#include "core/LinearEquation.h"
#include "engine/anim/Armature.h"
#include "engine/render/ParticleSystem.h"
#include "locations/farmland/Container_Soil.h"
#include "locations/farmland/Flower.h"
#include "locations/farmland/Kettle.h"
#include "locations/farmland/Tree.h"
#include "tests/cast/CastScene.h"

// A child's gestures on the real farmland content: the field's beds, bags, seeds, can,
// fertiliser and trees under a farmland root whose ground line lies at y -3.3, as the
// town's frame has it.

namespace tt::test {
namespace {

struct Field : CastScene {
  Node* root;
  Field() {
    root = w.CreateNode("Farmland");
    Node* ground = w.CreateNode("Ground", root);
    ground->SetTag("Ground");
    for (float x : {-36.0f, 36.0f}) w.CreateNode("end", ground)->SetPosition({x, -3.3f, 0});
    ground->AddComponent<LinearEquation>()->CollectPoints();
    Make("SceneContrl", {});
    if (Node* field = Make("places/farmland/field", {}, root)) field->SetName("field");
    StepFrames(w, 2);
  }
  /// A thing of the field by name, wherever it now lies under the root; the crops inside
  /// the beds, named like their seeds, are not looked at.
  Node* Find(const std::string& name) {
    Node* found = nullptr;
    root->Walk([&](Node* n) {
      if (!found && n->name() == name) found = n;
      return !found && !n->GetComponent<Container_Soil>();
    });
    if (!found) ADD_FAILURE() << "no " << name;
    return found;
  }
  Container_Soil& Bed(int i) {
    return *Find("bed" + std::to_string(i))->GetComponent<Container_Soil>();
  }

  /// A finger takes `thing` and carries it through `stops` (where the thing hangs),
  /// a few frames a leg, then lets go.
  void CarryThrough(Node* thing, std::vector<Vec3> stops) {
    Input& input = w.Get<Input>();
    Vec3 at = thing->position();
    input.PressMouse(ScreenPoint(at));
    StepFrames(w, 1);
    Vec3 finger = at;
    for (Vec3 stop : stops) {
      Vec3 from = finger;
      Vec3 to = stop - Vec3{0, 1, 0};
      for (int s = 1; s <= 6; ++s) {
        finger = Vec3::Lerp(from, to, s / 6.0f);
        input.MoveMouse(ScreenPoint(finger));
        StepFrames(w, 1);
      }
    }
    input.ReleaseMouse(ScreenPoint(finger));
    StepFrames(w, 1);
  }
  /// Carries a tool high over the field and tips it so its spout is over the bed (`aside`
  /// to the right of its middle).
  void Pour(const char* tool, int bed, float aside = 0) {
    Node* holder = Find(tool);
    Kettle* k = holder->GetComponentInChildren<Kettle>();
    Vec3 spoutOffset = k->Pos->position() - holder->position();
    Vec2 aim = Bed(bed).Pos() + Vec2{aside, 2};
    Vec3 over{aim.x - spoutOffset.x, aim.y - spoutOffset.y, 0};
    CarryThrough(holder, {holder->position() + Vec3{0, 4, 0}, over + Vec3{0, 2, 0}, over});
  }
  void Seconds(float s) { StepFrames(w, static_cast<int>(s * 60)); }
  /// The place must play without error lines.
  void ExpectNoErrors() const {
    for (const auto& line : log.lines())
      if (line.level >= LogLevel::Error) ADD_FAILURE() << line.text;
  }
  std::vector<Node*> Hanging(Flower& set) {
    std::vector<Node*> out;
    for (auto& p : set.pos)
      if (p->childCount() == 1) out.push_back(p->GetChild(0));
    return out;
  }
};

TEST(FieldPlay, ABagCropGrowsFromSowingToHarvestAndEveryPieceIsPicked) {
  Field t;
  Container_Soil& bed = t.Bed(0);
  Ref<Node> bag = t.Find("Seed_ym");
  Vec3 bagHome = bag->position();
  t.CarryThrough(bag.get(), {bagHome + Vec3{0, 3, 0}, bed.node()->position() + Vec3{0, 1.2f, 0},
                             bed.node()->position() + Vec3{0, 0.6f, 0}});
  EXPECT_TRUE(bed.Have);
  EXPECT_EQ(bed.PlantName, "Seed_ym");
  EXPECT_EQ(bed.TipsSr->sprite->name, "farmland/tip_water");
  t.Seconds(1);
  t.Pour("can", 0);
  EXPECT_EQ(bed.Count, 2);
  EXPECT_EQ(bed.TipsSr->sprite->name, "farmland/tip_fertiliser");
  t.Seconds(1);
  t.Pour("npk", 0);
  EXPECT_EQ(bed.Count, 3);
  t.Seconds(1);

  Flower* set = bed.node()->Find("Seed_ym/harvest")->GetComponent<Flower>();
  ASSERT_TRUE(set->node()->activeInHierarchy());
  auto pieces = t.Hanging(*set);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(CastScene::SpriteOf(pieces[0]), "farmland/produce/ym");
  float x = -2.5f;
  for (Node* piece : pieces) {
    t.CarryThrough(piece, {piece->position() + Vec3{0, 1, 0}, {x, -1.5f, 0}});
    x += 0.6f;
  }
  t.Seconds(0.5f);
  EXPECT_FALSE(bed.Have);
  EXPECT_FALSE(set->node()->activeInHierarchy());
  EXPECT_TRUE(bag) << "the bag outlives the harvest";
  t.ExpectNoErrors();
}

TEST(FieldPlay, ASingleSeedDroppedOnABedGrowsWithEachCareAndIsGoneAtTheHarvest) {
  Field t;
  Container_Soil& bed = t.Bed(2);
  Ref<Node> seed = t.Find("Seed_6");
  t.CarryThrough(seed.get(),
                 {seed->position() + Vec3{0, 2, 0}, bed.node()->position() + Vec3{0, 1.6f, 0}});
  t.Seconds(1);
  EXPECT_EQ(seed->parent(), bed.node());
  EXPECT_EQ(bed.PlantName, "Seed_6");
  t.Pour("can", 2);
  t.Seconds(1);
  t.Pour("can", 2);
  t.Seconds(1);
  EXPECT_FALSE(seed);
  Flower* set = bed.node()->Find("Seed_6/harvest")->GetComponent<Flower>();
  EXPECT_EQ(t.Hanging(*set).size(), 3u);
  EXPECT_EQ(CastScene::SpriteOf(t.Hanging(*set)[0]), "farmland/produce/flower_6");
  t.ExpectNoErrors();
}

// The beds' reaches overlap: water poured over the left half of a bed falls on that bed,
// not on its neighbour, which comes first in the field.
TEST(FieldPlay, WaterGrowsTheBedUnderTheStream) {
  Field t;
  Container_Soil& sown = t.Bed(2);
  Container_Soil& beside = t.Bed(1);
  Node* bag = t.Find("Seed_mz");
  t.CarryThrough(bag, {bag->position() + Vec3{0, 3, 0}, sown.node()->position() + Vec3{0, 1.2f, 0},
                       sown.node()->position() + Vec3{0, 0.6f, 0}});
  ASSERT_EQ(sown.Count, 1);
  ASSERT_TRUE(beside.Have) << "sown from the start";
  t.Seconds(3);
  const int besideCount = beside.Count;
  t.Pour("can", 2, -0.7f);
  EXPECT_EQ(sown.Count, 2);
  EXPECT_EQ(beside.Count, besideCount);
  t.ExpectNoErrors();
}

TEST(FieldPlay, PreSownBedsStartGrowingAndTheTreesBearFruit) {
  Field t;
  EXPECT_TRUE(t.Bed(1).Have);
  EXPECT_TRUE(t.Bed(3).Have);
  EXPECT_FALSE(t.Bed(0).Have);
  t.Seconds(3);
  for (const char* name : {"apple_tree", "fruit_tree"}) {
    Tree* tree = t.Find(name)->GetComponent<Tree>();
    EXPECT_EQ(tree->Hanging(), 5) << name;
  }
  t.ExpectNoErrors();
}

}  // namespace
}  // namespace tt::test
