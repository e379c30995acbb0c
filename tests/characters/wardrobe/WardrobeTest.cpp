/*
 * Checks how garments get onto figures: clothes data is parsed from JSON, a garment let go with
 * TakeThing near a figure's body becomes a child of that figure, and its pieces appear as sprites
 * on the figure's layers. The Dressing fixture registers the data and the sprites; a test then
 * places a figure, lays a garment relative to its body, steps a frame and calls TakeThing. Further
 * tests cover cabinet doors, skins worn by an animal in armature slots, and the component that
 * turns a reference layout of nodes into the same JSON.
 */
#include <gtest/gtest.h>

#include "characters/AnimalCloth.h"
#include "characters/Cabinet.h"
#include "characters/ClothData.h"
#include "characters/Test.h"
#include "engine/anim/Armature.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

// yi1: body and both sleeves; yi6: a vest, body only.
constexpr const char* kClothjson = R"({
  "Dic": {
    "yi1": {"clothDataDic": {
      "shenti": {"name": "yi1_0", "Pos": {"x": 0, "y": 0.1, "z": -0.001}, "ParentName": "shenti"},
      "zuoshou": {"name": "yi1_1", "Pos": {"x": 0.02, "y": 0, "z": -0.001}, "ParentName": "zuoshou"},
      "youshou": {"name": "yi1_2", "Pos": {"x": -0.02, "y": 0, "z": -0.001}, "ParentName": "youshou"}
    }, "author": "ignored"},
    "yi6": {"clothDataDic": {
      "shenti": {"name": "yi6_0", "Pos": {"x": 0, "y": 0, "z": -0.001}, "ParentName": "shenti"}
    }}
  },
  "version": 3
})";

// Registers the clothes text and the piece sprites before it creates the Cloth component, so both
// are in place whenever Cloth asks for them. Sprite names must equal the "name" values in
// kClothjson, since that is how a piece is matched to its picture.
struct Dressing : Wardrobe {
  Dressing() {
    texts["Clothjson"] = kClothjson;
    folders["yifu/yi1"] = {BlankSprite(1, 1, "yi1_0"), BlankSprite(0.4f, 0.7f, "yi1_1"),
                           BlankSprite(0.4f, 0.7f, "yi1_2")};
    folders["yifu/yi6"] = {BlankSprite(1, 1, "yi6_0")};
    w.CreateNode("Cloth")->AddComponent<Cloth>();
  }
  /// A garment lying `offset` from the body of `wearer`.
  OrderContrl* Garment(const char* name, OrderContrl* wearer, Vec2 offset) {
    // The offset counts from the child "shenti", not from the figure's root, because the reach for
    // dressing is measured to the body.
    Vec3 body = wearer->node()->Find("shenti")->position();
    return Thing({name, ObjType::clothes, {body.x + offset.x, body.y + offset.y, 0}, {1.9f, 1.2f}},
                 [](OrderContrl& o) {
                   // Both sprites have the same 1.9 by 1.2 size as the box, so switching between
                   // them does not change the garment's extent.
                   o.sprites = {BlankSprite(1.9f, 1.2f, "rest"), BlankSprite(1.9f, 1.2f, "carry")};
                 });
  }
};

TEST(Clothjson, ReadsTheFormatByMemberNameAndIgnoresUnknownMembers) {
  LogCapture log;
  auto dic = ParseClothDic(kClothjson);
  ASSERT_TRUE(dic);
  ASSERT_EQ(dic->Dic.size(), 2u);
  const ClothData& sleeve = dic->Dic["yi1"].clothDataDic["zuoshou"];
  EXPECT_EQ(sleeve.name, "yi1_1");
  EXPECT_EQ(sleeve.ParentName, "zuoshou");
  EXPECT_FLOAT_EQ(sleeve.Pos.x, 0.02f);
  EXPECT_FLOAT_EQ(sleeve.Pos.z, -0.001f);
  EXPECT_EQ(dic->Dic["yi6"].clothDataDic.size(), 1u);
  // Writes the parsed data out and reads it again, so the writer and the parser have to agree on
  // member names.
  auto again = ParseClothDic(ClothDicToJson(*dic));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Dic["yi1"].clothDataDic["youshou"].name, "yi1_2");
  // The unknown members "author" and "version" went through the parser without being reported as
  // errors.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Text that is broken as a whole gives no result, while a bad entry inside valid JSON costs just
// that entry.
TEST(Clothjson, TextThatIsNotTheFormatIsLoggedAndGivesNothing) {
  LogCapture log;
  EXPECT_FALSE(ParseClothDic("{not json"));
  EXPECT_FALSE(ParseClothDic("[1, 2]"));
  // Two faults at different depths: "yi1" is a number and is dropped entirely, while "yi2" is a
  // proper garment whose single piece is a string, so the garment stays with no pieces.
  auto partial = ParseClothDic(R"({"Dic": {"yi1": 5, "yi2": {"clothDataDic": {"shenti": "x"}}}})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->Dic.count("yi1"), 0u);
  EXPECT_TRUE(partial->Dic["yi2"].clothDataDic.empty());
  // At least one error for each of the four faults: the two unusable texts, the garment "yi1" and
  // the piece "shenti".
  EXPECT_GE(log.Count(LogLevel::Error), 4);
}

TEST(Dressing, AGarmentWithinNineTenthsOfTheBodyIsWornAndShowsItsPieces) {
  // The limit itself is out of reach: at 0.9 the garment is not worn, at 0.89 it is.
  struct Case {
    float offset;
    bool worn;
  } cases[] = {{0.9f, false}, {0.89f, true}};
  for (const Case& k : cases) {
    Dressing t;
    OrderContrl* cat = t.Figure("mao", {0, -2, 0});
    OrderContrl* yi1 = t.Garment("yi1", cat, {-k.offset, 0});
    t.Frames(1);
    yi1->TakeThing();
    EXPECT_EQ(yi1->node()->parent() == cat->node(), k.worn) << k.offset;
    // Without a wearer there are no pieces to look at, so the case ends here.
    if (!k.worn) continue;
    EXPECT_FALSE(yi1->node()->activeSelf());
    SpriteRenderer& sleeve = t.Layer(cat, "zuoshou");
    ASSERT_TRUE(sleeve.sprite);
    EXPECT_EQ(sleeve.sprite->name, "yi1_1");
    EXPECT_FLOAT_EQ(sleeve.node()->localPosition().x, 0.02f);
    EXPECT_EQ(sleeve.color.a, 1);
    // yi1 has no piece for "zuotui", so that layer must stay transparent while the sleeve layers
    // become opaque.
    EXPECT_EQ(t.Layer(cat, "zuotui").color.a, 0);
  }
}

TEST(Dressing, ASleevelessGarmentAfterASleevedOneLeavesNoSleeveAndDropsTheFirst) {
  Dressing t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  OrderContrl* yi1 = t.Garment("yi1", cat, {0.2f, 0});
  t.Frames(1);
  ASSERT_TRUE(yi1->TakeThing());
  // The vest is laid down after yi1 is already worn, so taking it has to replace a garment rather
  // than dress a bare figure.
  OrderContrl* yi6 = t.Garment("yi6", cat, {0.2f, 0});
  t.Frames(1);
  ASSERT_TRUE(yi6->TakeThing());
  // yi6 names "shenti" alone. Layers it does not mention must be cleared, or the sleeves of yi1
  // would stay visible beside the vest.
  EXPECT_EQ(t.Layer(cat, "zuoshou").color.a, 0);
  EXPECT_EQ(t.Layer(cat, "youshou").color.a, 0);
  EXPECT_EQ(t.Layer(cat, "shenti").sprite->name, "yi6_0");
  EXPECT_FALSE(yi6->node()->activeSelf());
  // The replaced garment was hidden while worn, so it has to be made active again as it leaves the
  // figure.
  EXPECT_TRUE(yi1->node()->activeSelf());
  EXPECT_NE(yi1->node()->parent(), cat->node());
  // It was let go right at the body it came off, and neither that body nor its hands took it.
  EXPECT_NE(yi1->node()->parent(), cat->node()->Find("zuoshou"));
  EXPECT_NE(yi1->node()->parent(), cat->node()->Find("youshou"));
}

TEST(Dressing, APushedOffGarmentGoesToAnotherFigureInReach) {
  Dressing t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  // Stands 0.1 beside the cat, so a garment pushed off the cat is still well within 0.9 of this
  // second body.
  OrderContrl* dog = t.Figure("gou", {0.1f, -2, 0});
  OrderContrl* yi1 = t.Garment("yi1", cat, {0.2f, 0});
  t.Frames(1);
  ASSERT_TRUE(yi1->TakeThing());
  ASSERT_EQ(yi1->node()->parent(), cat->node());
  OrderContrl* yi6 = t.Garment("yi6", cat, {0.2f, 0});
  t.Frames(1);
  ASSERT_TRUE(yi6->TakeThing());
  EXPECT_EQ(yi6->node()->parent(), cat->node());
  // The pushed-off garment looks for a new wearer by itself; the test calls TakeThing on yi1 just
  // once, before the vest arrives.
  EXPECT_EQ(yi1->node()->parent(), dog->node());
  EXPECT_EQ(t.Layer(dog, "zuoshou").sprite->name, "yi1_1");
}

TEST(Dressing, AGarmentFarFromEveryBodyButNearAHandIsHeldAtFullSize) {
  Dressing t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  Vec3 anchor = cat->GetLeftHand();
  // The garment lies about 0.58 from the hand, the root of 0.5 squared plus 0.3 squared, which is
  // near enough for the hand to take it.
  OrderContrl* yi1 =
      t.Thing({"yi1", ObjType::clothes, {anchor.x - 0.5f, anchor.y - 0.3f, 0}, {0.3f, 0.3f}});
  // A scale other than 1 makes a reset to unit size visible in the last check.
  yi1->node()->SetLocalScale({1.5f, 1.5f, 1});
  t.Frames(1);
  // Guards the setup: within 0.9 of the body the garment would be worn, and the hand would not be
  // tested.
  ASSERT_GE(PlaneDistance(yi1->position(), cat->node()->Find("shenti")->position()), 0.9f);
  ASSERT_TRUE(yi1->TakeThing());
  EXPECT_EQ(cat->Held(HoldSlot::leftHand), yi1);
  // Steps 21 frames, so a change of scale that runs over time after the grab would have shown by
  // now.
  t.Seconds(0.35f);
  EXPECT_NEAR(yi1->node()->localScale().x, 1.5f, 1e-4);
}

TEST(Dressing, DressModelsOfTheSceneWearGarmentsToo) {
  Dressing t;
  // Same steps as for a character, but with ObjType::model as the wearer's kind.
  OrderContrl* model = t.Figure("model", {-4, -2, 0}, ObjType::model);
  OrderContrl* yi1 = t.Garment("yi1", model, {0.1f, 0});
  t.Frames(1);
  ASSERT_TRUE(yi1->TakeThing());
  EXPECT_EQ(yi1->node()->parent(), model->node());
}

// Wearing and drawing are separate results: a garment without data still becomes the figure's
// child and TakeThing still succeeds, but no layer gets a sprite.
TEST(DressingFaults, AGarmentMissingFromTheDataIsTakenInWithoutChangingTheLayers) {
  Dressing t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  OrderContrl* yi9 = t.Garment("yi9", cat, {0.1f, 0});
  t.Frames(1);
  ASSERT_TRUE(yi9->TakeThing());
  EXPECT_TRUE(t.log.Contains("没有这件衣服yi9", LogLevel::Error));
  EXPECT_EQ(yi9->node()->parent(), cat->node());
  EXPECT_EQ(t.Layer(cat, "shenti").sprite, nullptr);
}

TEST(DressingFaults, AMissingPieceSpriteLeavesTheLayerVisibleButEmpty) {
  Dressing t;
  // Removes the last sprite of the folder while kClothjson still names it. This has to happen
  // before the garment is first worn.
  t.folders["yifu/yi1"].pop_back();  // no "yi1_2"
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  OrderContrl* yi1 = t.Garment("yi1", cat, {0.1f, 0});
  t.Frames(1);
  ASSERT_TRUE(yi1->TakeThing());
  SpriteRenderer& right = t.Layer(cat, "youshou");
  EXPECT_EQ(right.sprite, nullptr);
  // The layer is made opaque because the data has a piece for it, even though no sprite was found.
  EXPECT_EQ(right.color.a, 1);
  EXPECT_EQ(t.Layer(cat, "zuoshou").sprite->name, "yi1_1");
}

TEST(DressingFaults, WithoutAssetsOrAClothNodeDressingLogsAndGoesOn) {
  // Uses plain Wardrobe, because Dressing would supply the very data that has to be absent. The
  // two sources are cleared after construction, so nothing the fixture set up remains, and before
  // Cloth is created.
  Wardrobe t;
  WardrobeAssets::text = nullptr;
  WardrobeAssets::sprites = nullptr;
  t.w.CreateNode("Cloth")->AddComponent<Cloth>();
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  Vec3 body = cat->node()->Find("shenti")->position();
  OrderContrl* yi1 = t.Thing({"yi1", ObjType::clothes, body, {1, 1}});
  t.Frames(2);
  EXPECT_TRUE(yi1->TakeThing());
  // One cause, two messages: the text cannot be loaded, and then the garment is not found in the
  // resulting empty data. TakeThing still reports success.
  EXPECT_TRUE(t.log.Contains("Clothjson", LogLevel::Error));
  EXPECT_TRUE(t.log.Contains("没有这件衣服yi1", LogLevel::Error));
}

TEST(Cabinet, ClicksAlternateOpenAndClosedStartingWithOpen) {
  World w;
  Node* n = w.CreateNode("cabinet");
  std::vector<std::shared_ptr<Sprite>> doors;
  // The order matters, since Cabinet picks doors by position: the open pair comes first, then the
  // shut pair, left before right in both.
  for (const char* name : {"leftOpen", "rightOpen", "leftShut", "rightShut"})
    doors.push_back(BlankSprite(1, 2, name));
  // The test never assigns Left and Right, so Cabinet must find these two children itself; they
  // exist before it is added.
  for (const char* name : {"left", "right"}) w.CreateNode(name, n)->AddComponent<SpriteRenderer>();
  Node* shelf = w.CreateNode("shelf", n);
  auto* shelfBox = shelf->AddComponent<BoxCollider>();
  auto* area = shelf->AddComponent<BoxCollider2D>();
  auto* cab = n->AddComponent<Cabinet>();
  cab->Doors = doors;
  StepFrames(w, 1);
  const char* expected[][2] = {
      {"leftOpen", "rightOpen"}, {"leftShut", "rightShut"}, {"leftOpen", "rightOpen"}};
  for (int click = 0; click < 3; ++click) {
    cab->OnClick();
    EXPECT_EQ(cab->Left->sprite->name, expected[click][0]) << click;
    EXPECT_EQ(cab->Right->sprite->name, expected[click][1]) << click;
    // The shelf's 3D box and 2D area switch together: on after clicks 0 and 2, which open the
    // cabinet, and off after click 1, which shuts it.
    EXPECT_EQ(shelfBox->enabled(), click != 1) << click;
    EXPECT_EQ(area->enabled(), click != 1) << click;
  }
}

// A sheep with an armature and an AnimalCloth that knows two skins. Everything is put together in
// one build scope, so skinDics and MyOrder are filled before the component wakes.
struct Pasture : Wardrobe {
  AnimalCloth* sheep;
  OrderContrl* sheepOrder;
  Pasture() {
    sheepOrder = Thing({"sheep", ObjType::animals, {0, -3, 0}, {2, 1.5f}});
    {
      World::BuildScope scope(w);
      w.CreateNode("pos", sheepOrder->node())->SetLocalPosition({0, 0.5f, 0});
      MakeArmature(sheepOrder->node(), {"idle"});
      sheep = sheepOrder->node()->AddComponent<AnimalCloth>();
      // Maps an item's name to the display index its slot shows: "bell" gives 2 and "bow" gives 1.
      sheep->skinDics = {{"bell", 2}, {"bow", 1}};
      sheep->MyOrder = sheepOrder;
    }
  }
  OrderContrl* Item(const char* name) {
    return Thing({name, ObjType::other, {0, -3, 0}, {0.3f, 0.3f}});
  }
};

TEST(AnimalCloth, AnItemDressesItsSlotAndANewOneForTheSameSlotDropsTheOld) {
  Pasture p;
  OrderContrl* bell = p.Item("bell");
  OrderContrl* bow = p.Item("bow");
  OrderContrl* stick = p.Item("stick");
  p.Frames(1);
  // "stick" has no entry in skinDics, so the call is refused and the item stays active in the
  // scene.
  EXPECT_FALSE(p.sheep->ChangeSkin("stick", "hat", stick));
  EXPECT_TRUE(stick->node()->activeSelf());
  ASSERT_TRUE(p.sheep->ChangeSkin("bell", "hat", bell));
  EXPECT_EQ(p.sheep->UAC->GetSlot("hat")->displayIndex(), 2);
  EXPECT_FALSE(bell->node()->activeSelf());
  EXPECT_EQ(bell->node()->parent(), p.sheepOrder->node());
  // The slot "hat" is already taken by the bell. The bow takes over the slot, the bell becomes
  // active again, and IsChange now records the bow as the item to drop next time.
  ASSERT_TRUE(p.sheep->ChangeSkin("bow", "hat", bow));
  EXPECT_EQ(p.sheep->UAC->GetSlot("hat")->displayIndex(), 1);
  EXPECT_TRUE(bell->node()->activeSelf());
  EXPECT_EQ(p.sheep->IsChange["hat"].get(), bow);
}

TEST(AnimalCloth, ProbabilityOneAlwaysLeavesADropping) {
  Pasture p;
  int made = 0;
  p.sheep->probability = 1;
  p.sheep->sprite = BlankSprite(0.3f, 0.2f, "dropping");
  // Stands in for the prefab and counts its calls. Its box is deliberately 0.1 wide, so the later
  // width of 0.3 proves that the box was refitted to the assigned sprite.
  p.sheep->Template = [&](Vec3 at, Quat rotation, Node* parent) {
    ++made;
    return p.Thing({"dung", ObjType::other, at, {0.1f, 0.1f}, parent})->node();
  };
  p.Frames(1);
  for (int i = 0; i < 5; ++i) p.sheep->DoShit();
  EXPECT_EQ(made, 5);
  auto* dung = p.w.Find("dung");
  ASSERT_NE(dung, nullptr);
  EXPECT_EQ(dung->GetComponent<SpriteRenderer>()->sprite->name, "dropping");
  EXPECT_NEAR(dung->GetComponent<BoxCollider>()->size.x, 0.3f, 1e-4);
}

TEST(Authoring, TheReferenceLayoutBecomesClothjsonThatReadsBack) {
  Wardrobe t;
  Node* figure = t.w.CreateNode("figure", t.home);
  Node* body = t.w.CreateNode("shenti", figure);
  Node* arm = t.w.CreateNode("zuoshou", figure);
  t.w.CreateNode("yi3_0", body)->SetLocalPosition({0, 0, -0.001f});
  t.w.CreateNode("yi3_1", arm)->SetLocalPosition({0.1f, 0.2f, -0.001f});
  t.w.CreateNode("yi3_3", arm);  // after a gap: not looked for
  t.w.CreateNode("Test")->AddComponent<tt::Test>();
  // Drops messages from the setup, so the last line after the frame is the JSON that the component
  // logged.
  t.log.Clear();
  t.Frames(1);
  ASSERT_FALSE(t.log.lines().empty());
  auto dic = ParseClothDic(t.log.lines().back().text);
  ASSERT_TRUE(dic);
  // Each of the 20 garments gets an entry, even one like "yi1" with no nodes in the layout, whose
  // piece list is empty.
  EXPECT_EQ(dic->Dic.size(), 20u);
  EXPECT_TRUE(dic->Dic["yi1"].clothDataDic.empty());
  auto& yi3 = dic->Dic["yi3"].clothDataDic;
  ASSERT_EQ(yi3.size(), 2u);
  // Pieces are keyed by the node they hang under, not by their own name, and Pos is the local
  // position under that node.
  EXPECT_EQ(yi3["zuoshou"].name, "yi3_1");
  EXPECT_EQ(yi3["zuoshou"].ParentName, "zuoshou");
  EXPECT_FLOAT_EQ(yi3["zuoshou"].Pos.y, 0.2f);
}

}  // namespace
}  // namespace tt::test
