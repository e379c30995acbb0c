#include <gtest/gtest.h>

#include <cmath>

#include "characters/CapData.h"
#include "characters/Dressing.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

TEST(CapTable, RowsNamedByTheFitRules) {
  World w;
  CapData* table = CapData::GetInstance();
  struct Case {
    int hat;
    const char* kind;
    Vec3 pos;
    float scale, angle;
  } cases[] = {
      {7, "tuzi", {0, -0.57f, -0.000001f}, 1, 0},
      {7, "huli", {-0.14f, -0.7f, -0.000001f}, 0.65f, 0},
      {7, "ls", {-0.14f, -0.19f, -0.000001f}, 0.8f, 0},
      {0, "huli", {-0.14f, -0.25f, -0.000001f}, 0.7f, 0},
      {16, "huli", {-0.22f, 0.11f, -0.000001f}, 0.925f, 0},
      {16, "hm", {-0.01f, 0.97f, -0.000001f}, 1, 0},
      {11, "huli", {-0.36f, -0.1f, -0.000001f}, 1, 0},
      {12, "huli", {-0.56f, -0.15f, -0.000001f}, 0.8f, 0},
      {12, "houzi", {0.32f, 0.57f, -0.000001f}, 1, 0},
      {14, "houzi", {-0.34f, 0.57f, -0.000001f}, 1, 0},
      {13, "cjl", {-0.23f, 0.4f, -0.000001f}, 0.6f, 0},
      {17, "zhu", {-0.06f, 0.67f, -0.000001f}, 1, 0},
  };
  for (const Case& k : cases) {
    const capData* row = table->Row(k.hat, k.kind);
    ASSERT_NE(row, nullptr) << k.hat << k.kind;
    EXPECT_FLOAT_EQ(row->pos.x, k.pos.x) << k.hat << k.kind;
    EXPECT_FLOAT_EQ(row->pos.y, k.pos.y) << k.hat << k.kind;
    EXPECT_FLOAT_EQ(row->pos.z, k.pos.z) << k.hat << k.kind;
    EXPECT_EQ(row->Scale, (Vec3{k.scale, k.scale, k.scale})) << k.hat << k.kind;
    EXPECT_FLOAT_EQ(row->Rotation.z, k.angle) << k.hat << k.kind;
  }
  size_t rows = 0;
  for (auto& hat : table->TransData) rows += hat.size();
  EXPECT_EQ(rows, 234u);
  EXPECT_EQ(table->Row(18, "houzi"), nullptr);
  EXPECT_EQ(table->Row(-1, "houzi"), nullptr);
  EXPECT_EQ(table->Row(0, "dinosaur"), nullptr);
  EXPECT_EQ(CapData::GetInstance(), table);
  EXPECT_EQ(w.Find("CapData"), table->node());
}

struct Hats : Wardrobe {
  OrderContrl* Hat(int number, Vec3 at, const char* name = "hat") {
    return Thing({name, ObjType::clothes, at, {0.6f, 0.4f}},
                 [number](OrderContrl& o) { o.cap_ID = number; });
  }
  Vec3 HeadOf(OrderContrl* o) { return o->node()->Find("tou")->position(); }
};

TEST(ChangeCap, AHatWithinReachOfAHeadTweensIntoItsPose) {
  struct Case {
    float offset;
    bool worn;
  } cases[] = {{1.3f, false}, {1.29f, true}};
  for (const Case& k : cases) {
    Hats t;
    OrderContrl* fox = t.Figure("huli", {0, -2, 0});
    t.Frames(1);
    Vec3 head = t.HeadOf(fox);
    OrderContrl* hat = t.Hat(0, {head.x, head.y + k.offset, 0});
    t.Frames(1);
    std::vector<Ref<OrderContrl>> list{fox};
    EXPECT_EQ(ChangeCap(*hat, list, 0), k.worn) << k.offset;
    if (!k.worn) {
      EXPECT_TRUE(t.log.Contains("换帽子失败……", LogLevel::Error));
      continue;
    }
    EXPECT_EQ(fox->OrderCenter.get(), hat);
    t.Seconds(0.35f);
    Node* n = hat->node();
    EXPECT_EQ(n->parent(), fox->node()->Find("tou"));
    EXPECT_NEAR(n->localPosition().x, -0.14f, 1e-5);
    EXPECT_NEAR(n->localPosition().y, -0.25f, 1e-5);
    EXPECT_NEAR(n->localScale().x, 0.7f, 1e-5);
    EXPECT_NEAR(std::fmod(n->localEulerAngles().z, 360.0f), 0, 1e-3);
  }
}

TEST(ChangeCap, TheFirstCandidateWinsAndASecondHatDropsTheFirstUpright) {
  Hats t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  OrderContrl* dog = t.Figure("gou", {0.5f, -2, 0});
  t.Frames(1);
  Vec3 head = t.HeadOf(cat);
  OrderContrl* cap = t.Hat(7, {head.x + 0.25f, head.y + 0.3f, 0}, "cap");
  t.Frames(1);
  ASSERT_TRUE(cap->TakeThing());
  EXPECT_EQ(cat->OrderCenter.get(), cap);
  EXPECT_FALSE(dog->OrderCenter);
  t.Seconds(0.35f);
  cap->node()->SetLocalEulerAngles({0, 0, 30});
  dog->node()->SetPosition({6, -2, 0});  // out of reach of the dropped cap
  OrderContrl* crown = t.Hat(9, {head.x, head.y + 0.3f, 0}, "crown");
  t.Frames(1);
  ASSERT_TRUE(crown->TakeThing());
  EXPECT_EQ(cat->OrderCenter.get(), crown);
  EXPECT_NE(cap->node()->parent(), cat->node()->Find("tou"));
  EXPECT_NE(cap->node()->parent(), dog->node()->Find("tou"));
  EXPECT_NEAR(cap->node()->eulerAngles().z, 0, 1e-3);
  t.Seconds(0.35f);
  EXPECT_NEAR(crown->node()->localPosition().y, 0.86f, 1e-5);
}

TEST(ChangeCap, AHatTheTableCannotPlaceIsNeverPutOnAHeadButMayBeHeld) {
  struct Case {
    int hat;
    const char* kind;
  } cases[] = {{18, "mao"}, {-7, "mao"}, {3, "dino"}};
  for (const Case& k : cases) {
    Hats t;
    OrderContrl* figure = t.Figure(k.kind, {0, -2, 0});
    t.Frames(1);
    Vec3 head = t.HeadOf(figure);
    OrderContrl* hat = t.Hat(k.hat, {head.x, head.y + 0.3f, 0});
    t.Frames(1);
    std::vector<Ref<OrderContrl>> list{figure};
    EXPECT_FALSE(ChangeCap(*hat, list, k.hat)) << k.hat << k.kind;
    EXPECT_FALSE(figure->OrderCenter) << k.hat << k.kind;
    EXPECT_NE(hat->node()->parent(), figure->node()->Find("tou")) << k.hat << k.kind;
    EXPECT_TRUE(t.log.Contains("换帽子失败……", LogLevel::Error));
  }
  Hats t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  Vec3 anchor = cat->GetLeftHand();
  OrderContrl* far = t.Hat(2, {anchor.x - 0.3f, anchor.y - 0.8f, 0});
  t.Frames(1);
  ASSERT_GE(PlaneDistance(far->position(), t.HeadOf(cat)), 1.3f);
  ASSERT_TRUE(far->TakeThing());
  EXPECT_EQ(cat->OrderLeft.get(), far);
  EXPECT_FALSE(cat->OrderCenter);
}

}  // namespace
}  // namespace tt::test
