#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/cast/CastScene.h"

namespace tt::test {
namespace {

// The lineup scene: the thirteen kinds in a row, garments below them, hats above, an apple.
struct Lineup : CastScene {
  Lineup() : CastScene("CastLineup") { StepFrames(w, 2); }
  /// A node by name, or by a path below a named node ("gou/shenti").
  Node* Get(const std::string& path) {
    // Without a slash, substr(0, npos) is the whole string and the node found is the result. A
    // missing node records a failure and returns null, without ending the test.
    size_t slash = path.find('/');
    Node* n = w.Find(path.substr(0, slash));
    if (n && slash != std::string::npos) n = n->Find(path.substr(slash + 1));
    EXPECT_NE(n, nullptr) << path;
    return n;
  }
  // The clothing layer is the part's first child. Its alpha tells whether a piece is worn there: 1
  // for worn, 0 for bare.
  Color LayerColor(const std::string& kind, const std::string& part) {
    return Get(kind + "/" + part)->GetChild(0)->GetComponent<SpriteRenderer>()->color;
  }
  std::string LayerSprite(const std::string& kind, const std::string& part) {
    return SpriteOf(Get(kind + "/" + part)->GetChild(0));
  }
};

// Offsets are in world units: 0.1 to the side still counts as at the mouth, while (0.6, 0.2),
// about 0.63 away, does not.
struct EatCase {
  const char* kind;
  Vec3 offsetFromMouth;
  bool eaten;
};

TEST(CastPlay, FoodLetGoAtAMouthIsEatenWithTheEatFace) {
  for (EatCase c : {EatCase{"houzi", {0, 0, 0}, true}, EatCase{"dx", {0.1f, 0, 0}, true},
                    EatCase{"houzi", {0.6f, 0.2f, 0}, false}}) {
    SCOPED_TRACE(c.kind + std::string(c.eaten ? " at its mouth" : " beside its mouth"));
    Lineup town;
    Node* head = town.Get(std::string(c.kind) + "/tou");
    Node* mouth = town.Get(std::string(c.kind) + "/box/zui");
    town.Carry(town.Get("apple"), mouth->position() + c.offsetFromMouth);
    StepFrames(town.w, 1);
    const std::string faces = std::string("characters/") + c.kind + "/tou_";
    if (c.eaten) {
      EXPECT_EQ(town.w.Find("apple"), nullptr);
      EXPECT_EQ(CastScene::SpriteOf(head), faces + "eat");
      StepFrames(town.w, 80);  // the eat face lasts 1.3 s
      EXPECT_EQ(CastScene::SpriteOf(head), faces + "general");
    } else {
      EXPECT_NE(town.w.Find("apple"), nullptr);
      EXPECT_EQ(CastScene::SpriteOf(head), faces + "general");
    }
  }
}

TEST(CastPlay, AGarmentLetGoOnABodyDressesItAndTheNextReplacesIt) {
  Lineup town;
  Node* gou = town.Get("gou");
  town.Carry(town.Get("yi12"), town.Get("gou/shenti")->position());
  StepFrames(town.w, 20);
  // The order matters, since k is also yi12's piece number: shenti shows yi12_0 and zuotui yi12_3.
  const char* parts[] = {"shenti", "zuoshou", "youshou", "zuotui", "youtui"};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(parts[k]);
    EXPECT_EQ(town.LayerSprite("gou", parts[k]), "yifu/yi12/yi12_" + std::to_string(k));
    EXPECT_EQ(town.LayerColor("gou", parts[k]).a, 1);
  }
  Node* pyjamas = gou->Find("yi12");
  ASSERT_NE(pyjamas, nullptr) << "the worn garment waits inside its wearer";
  EXPECT_FALSE(pyjamas->activeSelf());

  // A vest has a body piece only: no sleeve or trouser leg of the pyjamas stays behind.
  town.Carry(town.Get("yi6"), town.Get("gou/shenti")->position());
  StepFrames(town.w, 40);
  EXPECT_EQ(town.LayerSprite("gou", "shenti"), "yifu/yi6/yi6_0");
  for (const char* part : {"zuoshou", "youshou", "zuotui", "youtui"})
    EXPECT_EQ(town.LayerColor("gou", part).a, 0) << part;
  // The replaced garment is a thing of its own again: active, and no longer inside the figure.
  EXPECT_TRUE(pyjamas->activeSelf());
  EXPECT_NE(pyjamas->parent(), gou);
}

TEST(CastPlay, AHatLetGoAtAHeadSitsInThatKindsPose) {
  Lineup town;
  Node* hat = town.Get("hat3");
  town.Carry(hat, town.Get("huli/tou")->position());
  StepFrames(town.w, 30);  // the put-on tweens take 0.3 s
  EXPECT_EQ(hat->parent(), town.Get("huli/tou"));
  // Hat 3 on a fox: the fox's row of the fit table, tilted as the fox holds its head.
  Vec3 at = hat->localPosition();
  EXPECT_NEAR(at.x, -0.14f, 1e-4);
  EXPECT_NEAR(at.y, -0.15f, 1e-4);
  EXPECT_NEAR(hat->localScale().x, 0.7f, 1e-4);
  EXPECT_NEAR(std::remainder(hat->localEulerAngles().z, 360.0f), -24.7f, 1e-2);
  EXPECT_EQ(town.Get("huli")->GetComponent<OrderContrl>()->Held(HoldSlot::head),
            hat->GetComponent<OrderContrl>());
}

TEST(CastPlay, AStainShowsOnTheFigureForTenSeconds) {
  Lineup town;
  auto* stain = town.Get("zhu/wuzi")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(stain->color.a, 0);
  town.Get("zhu")->GetComponent<OrderContrl>()->Stain();
  StepFrames(town.w, 1);
  EXPECT_EQ(stain->color.a, 1);
  StepFrames(town.w, 9 * 60);
  EXPECT_EQ(stain->color.a, 1);
  // The frames add up to 1 + 540 = 541, about 9 s, with the stain still showing, and to 603, just
  // past 10 s, with it gone.
  StepFrames(town.w, 62);
  EXPECT_EQ(stain->color.a, 0);
}

}  // namespace
}  // namespace tt::test
