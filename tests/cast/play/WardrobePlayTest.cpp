/*
 * Drives the wardrobe pieces and farm animals by taps and drags: a wardrobe with doors, a dress
 * model, a sheep with one wearing slot and a hen in its house. Place supplies what they share, a
 * Home node holding the clothing data and a level ground line. Each test adds its prefabs there
 * and steps two frames before the first gesture, then reads sprites, parents, active flags and
 * slot indices.
 */
#include <gtest/gtest.h>

#include "characters/AnimalCloth.h"
#include "characters/Cloth.h"
#include "characters/Nest.h"
#include "core/LinearEquation.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Slot.h"
#include "engine/physics/BoxCollider.h"
#include "tests/cast/CastScene.h"

namespace tt::test {
namespace {

// A location with a flat ground line at y = -4 and the wardrobe data, as the town has.
struct Place : CastScene {
  // Initialised after the CastScene base, whose world it needs, and before the constructor body,
  // which hangs the data and the ground under it.
  Node* home = w.CreateNode("Home");
  Place() {
    w.CreateNode("Cloth", home)->AddComponent<Cloth>();
    Node* ground = w.CreateNode("Ground", home);
    for (float x : {-9.0f, 9.0f}) w.CreateNode("point", ground)->SetPosition({x, -4, 0});
    ground->AddComponent<LinearEquation>();
  }
  // A null parent means Home. A prefab that cannot be made is reported and returned as null, so
  // the renaming is skipped.
  Node* Add(const std::string& prefab, const std::string& name, Vec3 at, Node* parent = nullptr) {
    Node* n = Make(prefab, at, parent ? parent : home);
    EXPECT_NE(n, nullptr) << prefab;
    if (n) n->SetName(name);
    return n;
  }
};

TEST(WardrobePlay, EachTapOnTheWardrobeOpensOrClosesItAndOnlyAnOpenOneLetsThingsOut) {
  Place town;
  Node* wardrobe = town.Add("wardrobe/wardrobe", "wardrobe", {0, -4, 0.3f});
  Node* inside = town.Add("wardrobe/yi7", "yi7", {0, -1.7f, 0.2f}, wardrobe);
  StepFrames(town.w, 2);
  auto* hold = inside->GetComponent<BoxCollider>();
  // Each value is the state expected before that round's tap: closed at the start, then open,
  // closed and open again. The garment's collider follows the doors, which is what keeps it from
  // being taken out of a closed wardrobe.
  for (bool open : {false, true, false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    EXPECT_EQ(CastScene::SpriteOf(wardrobe->Find("door_left")),
              open ? "cast/wardrobe_left_open" : "cast/wardrobe_left_closed");
    EXPECT_EQ(CastScene::SpriteOf(wardrobe->Find("door_right")),
              open ? "cast/wardrobe_right_open" : "cast/wardrobe_right_closed");
    EXPECT_EQ(hold->enabled(), open);
    town.Tap({1.0f, -3.4f, 0});  // on the wardrobe, below the garment
  }
}

TEST(WardrobePlay, TheDressModelWearsAGarmentAndATouchGivesItBack) {
  Place town;
  // The wearer is the child "model", not the prefab's root, so the garment's parent is compared
  // with the child.
  Node* model = town.Add("wardrobe/model", "dress_model", {0, -4, 0.2f})->Find("model");
  Node* garment = town.Add("wardrobe/yi4", "yi4", {-5, -3.4f, 0});
  StepFrames(town.w, 2);
  town.Carry(garment, model->Find("shenti")->position());
  StepFrames(town.w, 2);
  EXPECT_EQ(garment->parent(), model);
  EXPECT_FALSE(garment->activeSelf());
  EXPECT_EQ(CastScene::SpriteOf(model->Find("shenti")->GetChild(0)), "yifu/yi4/yi4_0");
  // Piece numbers belong to the garment: youtui wears piece 2 of yi4, though it wears piece 4 of
  // yi12.
  EXPECT_EQ(CastScene::SpriteOf(model->Find("youtui")->GetChild(0)), "yifu/yi4/yi4_2");

  // A finger on the model takes the garment, carried, and the model shows nothing worn.
  town.w.Get<Input>().PressMouse(town.ScreenPoint(model->Find("shenti")->position()));
  // The press is not released, so the garment is still in the hand when checked: isClick is set
  // and it shows its carry picture.
  StepFrames(town.w, 2);
  EXPECT_TRUE(garment->activeSelf());
  EXPECT_NE(garment->parent(), model);
  EXPECT_EQ(CastScene::SpriteOf(garment), "yifu/yi4/yi4_carry");
  EXPECT_TRUE(garment->GetComponent<ModelDrag>()->isClick);
  EXPECT_EQ(model->Find("shenti")->GetChild(0)->GetComponent<SpriteRenderer>()->color.a, 0);
}

TEST(WardrobePlay, TheSheepWearsOneThingInItsSlotAndLeavesDroppings) {
  Place town;
  Node* sheep = town.Add("places/barn/sheep_base", "sheep", {0, -4, 0});
  Node* bow = town.Add("wardrobe/bow", "bow", {-5, -3.6f, 0});
  Node* crown = town.Add("wardrobe/crown", "crown", {5, -3.6f, 0});
  StepFrames(town.w, 2);
  Slot* hat = sheep->GetComponent<Armature>()->GetSlot("hat");
  ASSERT_NE(hat, nullptr);
  // An index of -1 shows nothing in the slot; the bow is display 0 and the crown display 1.
  EXPECT_EQ(hat->displayIndex(), -1);
  const Vec3 body = sheep->GetComponent<BoxCollider>()->bounds().center;

  town.Carry(bow, body);
  EXPECT_FALSE(bow->activeSelf());
  EXPECT_EQ(hat->displayIndex(), 0);
  town.Carry(crown, body);
  EXPECT_EQ(hat->displayIndex(), 1);
  EXPECT_FALSE(crown->activeSelf());
  EXPECT_TRUE(bow->activeSelf()) << "the bow is dropped for the crown";

  auto* animal = sheep->GetComponent<AnimalCloth>();
  // Set to 1 before the single call below, so that one call is expected to leave a dropping.
  animal->probability = 1;
  animal->DoShit();
  Node* dropping = town.w.Find("dropping(Clone)");
  ASSERT_NE(dropping, nullptr);
  EXPECT_EQ(CastScene::SpriteOf(dropping), "barn/dropping");
}

TEST(WardrobePlay, ATapOnTheHenInItsHenHouseLaysOneEgg) {
  Place town;
  Node* house = town.Add("wardrobe/henhouse", "henhouse", {0, -4, 0.1f});
  Node* hen = town.Add("wardrobe/hen", "hen", {0, -3.8f, 0.08f}, house);
  StepFrames(town.w, 2);
  const Vec3 at = hen->GetComponent<BoxCollider>()->bounds().center;
  town.Tap(at);
  StepFrames(town.w, 30);
  EXPECT_EQ(hen->parent(), house) << "a tapped hen settles back into its house";
  // Either kind of egg may be laid, so both names are accepted and the picture must match the one
  // found.
  Node* egg = town.w.Find("Egg") ? town.w.Find("Egg") : town.w.Find("GoldEgg");
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(CastScene::SpriteOf(egg),
            egg->name() == "Egg" ? "playground/egg" : "playground/golden_egg");
  EXPECT_TRUE(house->GetComponent<Nest>()->haveEgg);
  EXPECT_EQ(hen->GetComponent<Armature>()->animation.lastAnimationName(), "dj_1");

  // One egg at a time: the house holds it until the barn clears it.
  town.Tap(at);
  StepFrames(town.w, 30);
  // Both names are counted over the whole world, so a second egg of the other kind would also
  // show.
  int eggs = 0;
  town.w.WalkAll([&](Node* n) {
    eggs += n->name() == "Egg" || n->name() == "GoldEgg";
    return true;
  });
  EXPECT_EQ(eggs, 1);
}

}  // namespace
}  // namespace tt::test
