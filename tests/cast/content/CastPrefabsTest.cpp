/*
 * Checks the character, garment and hat prefabs in the project's content, and the committed
 * clothing text, against naming rules and one reference scene. Each test builds its own CastScene,
 * so log and world start fresh. The two prefab tests instantiate every listed prefab and compare
 * its parts, components and sprite names with names put together from the kind or number, then
 * scan the whole log for errors. The clothing test instead loads a scene, picks the JSON out of
 * the log and compares it with the committed text.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "characters/ClothData.h"
#include "characters/WardrobeAssets.h"
#include "characters/character.h"
#include "core/LinearEquation.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "tests/cast/CastScene.h"

namespace tt::test {
namespace {

// Each name serves twice: as the prefab under "characters/" and as the folder of that kind's face
// sprites. A kind left out of this list is not checked here.
constexpr std::array<const char*, 13> kKinds = {"houzi", "gou", "cjl",  "dx",    "huli", "ls", "lu",
                                                "hm",    "mao", "niao", "shizi", "tuzi", "zhu"};

// Cuts at the last slash, so "yifu/yi3/yi3_rest" gives "yifu/yi3". A name without a slash comes
// back whole, because rfind then returns npos.
std::string Folder(const std::string& sprite) { return sprite.substr(0, sprite.rfind('/')); }

// Each kind is the shared rig with its own head, faces, fur colour and mouth.
TEST(CastPrefabs, EveryKindInstantiatesOnTheSharedRig) {
  CastScene town;
  for (const char* kind : kKinds) {
    SCOPED_TRACE(kind);
    auto prefab = town.assets.Load<Prefab>(std::string("characters/") + kind);
    ASSERT_NE(prefab, nullptr);
    Node* n = Instantiate(*prefab);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->name(), std::string(kind) + "(Clone)");
    for (const char* path :
         {"tou", "zuoshou", "youshou", "zuotui", "youtui", "shenti", "box", "box/zui"})
      EXPECT_NE(n->Find(path), nullptr) << path;
    // The body's folder is the reference for the limbs below: all five parts must draw from one
    // skin folder, whichever one the kind uses.
    const std::string skin = Folder(CastScene::SpriteOf(n->Find("shenti")));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test. A
    // missing sprite gives an empty name and fails it.
    EXPECT_EQ(skin.rfind("characters/body/", 0), 0u) << skin;
    for (const char* part : {"zuoshou", "youshou", "zuotui", "youtui", "shenti"}) {
      Node* p = n->Find(part);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(Folder(CastScene::SpriteOf(p)), skin) << part;
      ASSERT_GT(p->childCount(), 0) << part;
      EXPECT_NE(p->GetChild(0)->GetComponent<SpriteRenderer>(), nullptr)
          << part << " has no clothing layer";
    }
    EXPECT_EQ(n->Find("tou")->childCount(), 0) << "a head wears nothing of its own";
    auto* rig = n->GetComponent<character>();
    ASSERT_NE(rig, nullptr);
    const std::string faces = std::string("characters/") + kind + "/tou_";
    // The four pointers must be set before their names are read below.
    ASSERT_TRUE(rig->general && rig->smile && rig->eat && rig->blink);
    EXPECT_EQ(rig->general->name, faces + "general");
    EXPECT_EQ(rig->smile->name, faces + "smile");
    EXPECT_EQ(rig->eat->name, faces + "eat");
    EXPECT_EQ(rig->blink->name, faces + "blink");
    auto* order = n->GetComponent<OrderContrl>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->_type, ObjType::human);
    EXPECT_NE(order->Collider2d, nullptr);
    EXPECT_EQ(order->mainRenderer(), n->Find("zuotui")->GetComponent<SpriteRenderer>());
  }
  // Errors logged while loading or instantiating fail the test even when the nodes look right. The
  // comparison relies on levels rising with severity.
  for (const auto& line : town.log.lines()) EXPECT_LT(line.level, LogLevel::Error) << line.text;
}

TEST(CastPrefabs, GarmentsRestAndCarryTheirOwnPicturesAndHatsTheirNumbers) {
  CastScene town;
  // Things that are not characters look for their location's ground line.
  Node* home = town.w.CreateNode("Home");
  town.w.CreateNode("Ground", home)->AddComponent<LinearEquation>();
  for (int n = 1; n <= 20; ++n) {
    const std::string g = "yi" + std::to_string(n);
    SCOPED_TRACE(g);
    Node* node = Instantiate(*town.assets.Load<Prefab>("wardrobe/" + g), home);
    auto* order = node->GetComponent<OrderContrl>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->_type, ObjType::clothes);
    // -1 marks a garment as no hat, since hat numbers start at 0.
    EXPECT_EQ(order->cap_ID, -1);
    ASSERT_EQ(order->sprites.size(), 2u);
    EXPECT_EQ(order->sprites[0]->name, "yifu/" + g + "/" + g + "_rest");
    EXPECT_EQ(order->sprites[1]->name, "yifu/" + g + "/" + g + "_carry");
    // A garment fresh from its prefab shows the resting picture, not the carried one.
    EXPECT_EQ(CastScene::SpriteOf(node), order->sprites[0]->name);
  }
  for (int n = 0; n < 18; ++n) {
    const std::string h = "hat" + std::to_string(n);
    SCOPED_TRACE(h);
    Node* node = Instantiate(*town.assets.Load<Prefab>("wardrobe/" + h), home);
    auto* order = node->GetComponent<OrderContrl>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->_type, ObjType::clothes);
    EXPECT_EQ(order->cap_ID, n);
    EXPECT_EQ(CastScene::SpriteOf(node), "hats/" + h);
  }
  for (const auto& line : town.log.lines()) EXPECT_LT(line.level, LogLevel::Error) << line.text;
}

// The committed clothing text is what the authoring component logs from the reference
// layout (every garment's pieces on a figure), so the two cannot drift apart.
TEST(CastPrefabs, ClothjsonIsWhatTheAuthoringComponentMakesFromTheReferenceLayout) {
  CastScene town("ClothLayout");
  StepFrames(town.w, 1);
  std::string made;
  // The last matching line wins if several are logged.
  for (const auto& line : town.log.lines())
    if (line.level == LogLevel::Info && line.text.find("\"Dic\"") != std::string::npos)
      made = line.text;
  ASSERT_FALSE(made.empty()) << "the authoring component logged nothing";
  auto fromLayout = ParseClothDic(made);
  auto committed = WardrobeAssets::LoadText("Clothjson");
  ASSERT_TRUE(fromLayout && committed);
  auto committedDic = ParseClothDic(*committed);
  ASSERT_TRUE(committedDic);
  EXPECT_EQ(fromLayout->Dic.size(), 20u);
  // Both sides pass through the same parser and writer, so the comparison is of the parsed data,
  // not of how the committed text is laid out.
  EXPECT_EQ(ClothDicToJson(*committedDic), ClothDicToJson(*fromLayout));
}

}  // namespace
}  // namespace tt::test
