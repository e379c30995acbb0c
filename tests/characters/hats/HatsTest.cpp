/*
 * Tests the table that says how each hat sits on each kind of head, and the putting on of hats
 * that uses it. The table tests compare CapData's rows with a copy of the values written out here.
 * The others build figures and hats in code, run a frame, then call ChangeCap with a given list of
 * wearers or TakeThing on the hat itself. They check the held slot at once and the pose only after
 * the tween has had time to end. A figure's node name is its kind, and so its key into the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "characters/CapData.h"
#include "characters/Dressing.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {
namespace {

// The fit table as it is given: positions x, y by hat (lines) and kind (columns, in the
// order of kKinds), the kinds' default scale and angle, and the cells that differ.
constexpr const char* kKinds[] = {"houzi", "gou", "cjl",  "dx",    "huli", "ls", "lu",
                                  "hm",    "mao", "niao", "shizi", "tuzi", "zhu"};
// One line per hat from 0 to 17, with thirteen cells split by bars, each an x and a y. The fifth
// cell of the first line, -0.14 and -0.25, is hat 0 on "huli". The reader takes the cells strictly
// in order, so a dropped cell or line would shift the ones after it.
constexpr const char* kPositions = R"(
    -0.02, 0.55|-0.05, 0.72|-0.03, 0.26|-0.05, 0.67|-0.14, -0.25|-0.02, 0.27|0.05, 0.32|0.02, 0.72|0.02, 0.59|-0.03, 0.5|0.01, 0.55|0.04, -0.02|-0.06, 0.57
    -0.02, 0.65|-0.05, 0.82|-0.03, 0.36|-0.05, 0.77|-0.14, -0.15|-0.36, 0.27|0.05, 0.42|0.02, 0.82|-0.3, 0.69|-0.03, 0.6|0.01, 0.65|0.04, 0.08|-0.06, 0.67
    -0.02, 0.55|-0.05, 0.72|-0.03, 0.26|-0.05, 0.67|-0.14, -0.25|0, 0.4|0.05, 0.32|0.02, 0.72|-0.3, 0.59|-0.03, 0.5|0.01, 0.55|0.04, -0.02|-0.06, 0.57
    -0.02, 0.65|-0.05, 0.82|-0.03, 0.36|-0.05, 0.77|-0.14, -0.15|-0.36, 0.27|0.05, 0.42|0.02, 0.82|-0.3, 0.69|-0.03, 0.6|0.01, 0.65|0.04, 0.08|-0.06, 0.67
    -0.02, 0.65|-0.05, 0.82|-0.03, 0.36|-0.05, 0.77|-0.14, -0.15|-0.36, 0.27|0.05, 0.42|0.02, 0.82|0.09, 0.8|-0.03, 0.6|0.01, 0.65|0.04, 0.08|-0.06, 0.67
    -0.02, 0.65|-0.05, 0.82|-0.03, 0.36|-0.05, 0.77|-0.14, -0.15|-0.36, 0.27|0.05, 0.42|0.02, 0.82|-0.3, 0.69|-0.03, 0.6|0.01, 0.65|0.04, 0.08|-0.06, 0.67
    -0.02, 0.65|-0.05, 0.82|-0.03, 0.36|-0.05, 0.77|-0.14, -0.15|-0.36, 0.27|0.05, 0.42|0.02, 0.82|-0.3, 0.69|-0.03, 0.6|0.01, 0.65|0.04, 0.08|-0.06, 0.67
    0, 0|0, 0.1|0, -0.13|0, 0.1|-0.45, -0.57|0, 0|0, -0.16|0, 0.34|0, 0|0, -0.16|0, 0|0.1, -0.65|0, 0
    0.08, 0.65|0.05, 0.82|0.07, 0.36|0.05, 0.77|-0.04, -0.15|0.1, 0.41|0.15, 0.42|0.12, 0.82|-0.2, 0.69|0.07, 0.6|0.11, 0.65|0.14, 0.08|0.04, 0.67
    -0.02, 0.82|-0.05, 0.99|-0.03, 0.53|-0.05, 0.94|-0.14, 0.02|-0.04, 0.42|0.05, 0.59|0.02, 0.99|-0.3, 0.86|-0.03, 0.77|0.01, 0.82|0.04, 0.25|-0.06, 0.84
    -0.02, 0.92|-0.05, 0.99|-0.03, 0.63|-0.05, 1.04|-0.14, 0.12|-0.36, 0.54|0.05, 0.69|0.02, 0.99|0.02, 0.96|-0.03, 0.77|0.01, 0.92|0.04, 0.35|-0.06, 0.94
    -0.2, 0.64|-0.21, 0.79|-0.17, 0.34|-0.14, 0.67|-0.36, -0.1|-0.19, 0.32|-0.12, 0.46|-0.19, 0.75|-0.15, 0.65|-0.18, 0.52|-0.22, 0.56|-0.06, 0.09|-0.17, 0.63
    0.42, 0.67|-0.39, 0.82|-0.25, 0.4|-0.52, 0.75|-0.68, 0.1|-0.36, 0.44|-0.31, 0.64|-0.33, 0.92|-0.42, 0.72|-0.45, 0.58|-0.42, 0.62|-0.22, 0.06|-0.32, 0.65
    -0.34, 0.67|-0.16, 0.82|-0.23, 0.4|-0.29, 0.75|-0.45, 0.1|-0.13, 0.44|-0.08, 0.64|-0.1, 0.92|-0.19, 0.72|-0.22, 0.58|-0.19, 0.62|0.01, 0.06|-0.09, 0.65
    -0.42, 0.67|-0.39, 0.82|-0.25, 0.4|-0.52, 0.75|-0.68, 0.1|-0.36, 0.44|-0.31, 0.64|-0.33, 0.92|-0.42, 0.72|-0.45, 0.58|-0.42, 0.62|-0.22, 0.06|-0.32, 0.65
    -0.02, 0.82|-0.05, 0.99|-0.03, 0.53|-0.05, 0.94|-0.14, 0.02|0, 0.44|0.05, 0.59|0.02, 0.99|0, 0.86|-0.03, 0.77|0.01, 0.82|0.04, 0.25|-0.06, 0.84
    -0.09, 0.82|-0.03, 1.01|-0.01, 0.63|0.02, 0.96|-0.22, 0.11|-0.04, 0.61|-0.02, 0.59|-0.01, 0.97|0.01, 0.91|-0.04, 0.65|-0.01, 0.83|0.05, 0.29|0.02, 0.85
    -0.02, 0.65|-0.05, 0.82|-0.03, 0.36|-0.05, 0.77|-0.14, -0.15|-0.36, 0.27|0.05, 0.42|0.02, 0.82|0, 0.69|-0.03, 0.6|0.01, 0.65|0.04, 0.08|-0.06, 0.67)";
// Indexed by the same column as kKinds, like the angles below, so the three arrays must keep one
// order.
constexpr float kDefaultScale[] = {1, 1, 0.8f, 1, 0.7f, 0.8f, 0.9f, 1, 1, 1, 1, 1, 1};
constexpr float kDefaultAngle[] = {0, 0, 0, 0, -24.7f, 0, 0, 0, 0, 0, 0, 0, 0};
// A hat and kind whose scale or angle departs from the kind's default. The scale has no "default"
// marker, so an entry that is here for its angle must still state its scale.
struct Cell {
  int hat;
  const char* kind;
  float scale, angle;
};
// Lies outside the angles in use. Zero could not serve as the marker, because hat 7 on "huli"
// really overrides -24.7 with 0.
constexpr float kDefault = 1000;  // the kind's default angle
constexpr Cell kExceptions[] = {
    {7, "cjl", 0.65f, kDefault},    {7, "huli", 0.65f, 0},           {7, "lu", 0.8f, kDefault},
    {7, "hm", 0.8f, kDefault},      {7, "niao", 0.9f, kDefault},     {11, "gou", 1.043f, kDefault},
    {11, "cjl", 0.9f, kDefault},    {11, "dx", 1.043f, kDefault},    {11, "huli", 1, kDefault},
    {11, "ls", 1, kDefault},        {11, "lu", 0.8f, kDefault},      {11, "hm", 1.14f, kDefault},
    {11, "niao", 0.9f, kDefault},   {12, "cjl", 1, kDefault},        {12, "huli", 0.8f, 0},
    {12, "lu", 1, kDefault},        {13, "cjl", 0.6f, kDefault},     {13, "huli", 0.8f, 0},
    {13, "lu", 1, kDefault},        {14, "cjl", 1, kDefault},        {14, "huli", 0.8f, 0},
    {14, "lu", 1, kDefault},        {16, "houzi", 0.925f, kDefault}, {16, "gou", 0.925f, kDefault},
    {16, "cjl", 0.925f, kDefault},  {16, "dx", 0.925f, kDefault},    {16, "huli", 0.925f, -21.27f},
    {16, "ls", 0.925f, kDefault},   {16, "lu", 1, kDefault},         {16, "mao", 0.925f, kDefault},
    {16, "niao", 0.925f, kDefault}, {16, "shizi", 0.925f, kDefault}, {16, "tuzi", 0.925f, kDefault},
    {16, "zhu", 0.925f, kDefault},
};

// Rebuilds the expected pose of each cell from the position text, the kind's defaults and any
// exception, then compares it with the table's row.
TEST(CapTable, EveryRowIsTheTablesCellByCell) {
  // The table sits on a node of this world, as the last check confirms, so the world has to exist
  // before the instance is asked for.
  World w;
  CapData* table = CapData::GetInstance();
  std::istringstream lines(kPositions);
  std::string line;
  std::getline(lines, line);  // the raw string's first, empty line
  int checked = 0;
  for (int hat = 0; hat < CapData::kHatCount; ++hat) {
    ASSERT_TRUE(std::getline(lines, line)) << "hat " << hat;
    // A fresh stream for each line keeps a badly formed cell from spoiling the hats after it.
    std::istringstream cells(line);
    for (int k = 0; k < 13; ++k) {
      SCOPED_TRACE("hat " + std::to_string(hat) + " on " + kKinds[k]);
      float x = 0, y = 0;
      char comma = 0, bar = 0;
      cells >> x >> comma >> y;
      // Thirteen cells have only twelve bars between them, so none is read after the last.
      if (k < 12) cells >> bar;
      float scale = kDefaultScale[k], angle = kDefaultAngle[k];
      // Hat 16 on "huli" starts from 0.7 and -24.7 and ends as 0.925 and -21.27. Hat 16 on "gou"
      // takes the scale 0.925 but keeps its default angle of 0.
      for (const Cell& e : kExceptions)
        if (e.hat == hat && std::string(e.kind) == kKinds[k]) {
          scale = e.scale;
          if (e.angle != kDefault) angle = e.angle;
        }
      const capData* row = table->Row(hat, kKinds[k]);
      ASSERT_NE(row, nullptr);
      EXPECT_FLOAT_EQ(row->pos.x, x);
      EXPECT_FLOAT_EQ(row->pos.y, y);
      // The depth is the same in every row, which is why the position text leaves it out.
      EXPECT_FLOAT_EQ(row->pos.z, -0.000001f);
      EXPECT_EQ(row->Scale, (Vec3{scale, scale, scale}));
      EXPECT_EQ(row->Rotation.x, 0);
      EXPECT_EQ(row->Rotation.y, 0);
      EXPECT_FLOAT_EQ(row->Rotation.z, angle);
      ++checked;
    }
  }
  // 18 hats times 13 kinds. The loop's bound comes from the table itself, so this fixed number
  // catches a change in the hat count.
  EXPECT_EQ(checked, 234);
  size_t rows = 0;
  // Counts what the table holds, which finds surplus rows that the lookups above would never ask
  // for.
  for (auto& hat : table->TransData) rows += hat.size();
  EXPECT_EQ(rows, 234u);
  // One past either end of the hat numbers, and an unknown kind, must give null rather than a
  // neighbouring row.
  EXPECT_EQ(table->Row(18, "houzi"), nullptr);
  EXPECT_EQ(table->Row(-1, "houzi"), nullptr);
  EXPECT_EQ(table->Row(0, "dinosaur"), nullptr);
  EXPECT_EQ(CapData::GetInstance(), table);
  EXPECT_EQ(w.Find("CapData"), table->node());
}

// The cases the table is known by: a hat moved from one head to another takes that
// head's cell exactly.
TEST(CapTable, TheListedCasesTakeTheirHeadsCells) {
  World w;
  CapData* table = CapData::GetInstance();
  // The picks cover each way a cell is formed: defaults alone (7 on "tuzi", 0 on "huli"), scale
  // and angle both replaced (7 and 16 on "huli"), and a pair of hats mirrored in x (12 and 14 on
  // "houzi").
  struct Case {
    int hat;
    const char* kind;
    Vec3 pos;
    float scale, angle;
  } cases[] = {
      {7, "tuzi", {0.1f, -0.65f, -0.000001f}, 1, 0},
      {7, "huli", {-0.45f, -0.57f, -0.000001f}, 0.65f, 0},
      {0, "huli", {-0.14f, -0.25f, -0.000001f}, 0.7f, -24.7f},
      {16, "huli", {-0.22f, 0.11f, -0.000001f}, 0.925f, -21.27f},
      {12, "houzi", {0.42f, 0.67f, -0.000001f}, 1, 0},
      {14, "houzi", {-0.42f, 0.67f, -0.000001f}, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("hat " + std::to_string(k.hat) + " on " + k.kind);
    const capData* row = table->Row(k.hat, k.kind);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pos, k.pos);
    EXPECT_EQ(row->Scale, (Vec3{k.scale, k.scale, k.scale}));
    EXPECT_FLOAT_EQ(row->Rotation.z, k.angle);
  }
}

struct Hats : Wardrobe {
  // The number is not checked here, so tests can also make hats that have no row in the table,
  // such as 18 or -7.
  OrderContrl* Hat(int number, Vec3 at, const char* name = "hat") {
    return Thing({name, ObjType::clothes, at, {0.6f, 0.4f}},
                 [number](OrderContrl& o) { o.cap_ID = number; });
  }
  // World position of the head node, which Figure puts 1.9 above the feet. The tests place hats
  // relative to it.
  Vec3 HeadOf(OrderContrl* o) { return o->node()->Find("tou")->position(); }
};

// Pins the reach as exclusive: a hat 1.3 above the head is refused, one at 1.29 is worn.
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
      // A refused hat has no pose to check. The next case starts with a new world and log.
      continue;
    }
    // The slot is filled as soon as ChangeCap returns, while the hat is still moving.
    EXPECT_EQ(fox->Held(HoldSlot::head), hat);
    t.Seconds(0.35f);
    Node* n = hat->node();
    EXPECT_EQ(n->parent(), fox->node()->Find("tou"));
    EXPECT_NEAR(n->localPosition().x, -0.14f, 1e-5);
    EXPECT_NEAR(n->localPosition().y, -0.25f, 1e-5);
    EXPECT_NEAR(n->localScale().x, 0.7f, 1e-5);
    // Euler angles may come back as 335.3 for -24.7, and the remainder folds both to the same
    // value.
    EXPECT_NEAR(std::remainder(n->localEulerAngles().z, 360.0f), -24.7f, 1e-3);
  }
}

TEST(ChangeCap, TheFirstCandidateWinsAndASecondHatDropsTheFirstUpright) {
  Hats t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  OrderContrl* dog = t.Figure("gou", {0.5f, -2, 0});
  t.Frames(1);
  Vec3 head = t.HeadOf(cat);
  // Halfway between the two heads, at x 0 and 0.5, and level with neither's advantage: both are
  // about 0.39 away. Distance therefore cannot decide, and the cat, made first, must win.
  OrderContrl* cap = t.Hat(7, {head.x + 0.25f, head.y + 0.3f, 0}, "cap");
  t.Frames(1);
  ASSERT_TRUE(cap->TakeThing());
  EXPECT_EQ(cat->Held(HoldSlot::head), cap);
  EXPECT_FALSE(dog->Held(HoldSlot::head));
  t.Seconds(0.35f);
  // This hat's own angle on "mao" is 0, so without a tilt the check that it drops upright would
  // prove nothing.
  cap->node()->SetLocalEulerAngles({0, 0, 30});
  dog->node()->SetPosition({6, -2, 0});  // out of reach of the dropped cap
  OrderContrl* crown = t.Hat(9, {head.x, head.y + 0.3f, 0}, "crown");
  t.Frames(1);
  ASSERT_TRUE(crown->TakeThing());
  EXPECT_EQ(cat->Held(HoldSlot::head), crown);
  EXPECT_NE(cap->node()->parent(), cat->node()->Find("tou"));
  EXPECT_NE(cap->node()->parent(), dog->node()->Find("tou"));
  EXPECT_NEAR(cap->node()->eulerAngles().z, 0, 1e-3);
  t.Seconds(0.35f);
  // 0.86 is the y of hat 9 in the "mao" column, so the new hat has settled in its own cell.
  EXPECT_NEAR(crown->node()->localPosition().y, 0.86f, 1e-5);
}

TEST(ChangeCap, AHatTheTableCannotPlaceIsNeverPutOnAHeadButMayBeHeld) {
  // A number past the last hat, one below the first, and a kind the table does not know.
  struct Case {
    int hat;
    const char* kind;
  } cases[] = {{18, "mao"}, {-7, "mao"}, {3, "dino"}};
  for (const Case& k : cases) {
    Hats t;
    OrderContrl* figure = t.Figure(k.kind, {0, -2, 0});
    t.Frames(1);
    Vec3 head = t.HeadOf(figure);
    // Only 0.3 from the head, well within reach, so a refusal has to come from the missing row.
    OrderContrl* hat = t.Hat(k.hat, {head.x, head.y + 0.3f, 0});
    t.Frames(1);
    std::vector<Ref<OrderContrl>> list{figure};
    EXPECT_FALSE(ChangeCap(*hat, list, k.hat)) << k.hat << k.kind;
    EXPECT_FALSE(figure->Held(HoldSlot::head)) << k.hat << k.kind;
    EXPECT_NE(hat->node()->parent(), figure->node()->Find("tou")) << k.hat << k.kind;
    EXPECT_TRUE(t.log.Contains("换帽子失败……", LogLevel::Error));
  }
  Hats t;
  OrderContrl* cat = t.Figure("mao", {0, -2, 0});
  t.Frames(1);
  Vec3 anchor = cat->GetLeftHand();
  // Hat 2 does have a row for "mao", so here it is distance alone that rules out the head.
  OrderContrl* far = t.Hat(2, {anchor.x - 0.3f, anchor.y - 0.8f, 0});
  t.Frames(1);
  // Guards the setup: if the figure's proportions changed and brought this point within reach of
  // the head, the hand check below would no longer test what it means to.
  ASSERT_GE(PlaneDistance(far->position(), t.HeadOf(cat)), 1.3f);
  ASSERT_TRUE(far->TakeThing());
  EXPECT_EQ(cat->Held(HoldSlot::leftHand), far);
  EXPECT_FALSE(cat->Held(HoldSlot::head));
}

}  // namespace
}  // namespace tt::test
