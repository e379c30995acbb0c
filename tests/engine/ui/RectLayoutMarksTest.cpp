/*
 * Counts how many rect nodes a frame lays out after one change, to show that layout work follows
 * the change and stops once it is done. A table gives each change, the expected count and a check;
 * the test settles a Row, applies the change, steps one frame, then steps three more that must lay
 * out nothing. Positions are also compared with those the rectangle data gives, so a node wrongly
 * skipped is found as well as one laid out for nothing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace tt {
namespace {

// A panel stretched over the canvas less a 100-unit margin, holding a row of icons
// anchored at its bottom-left corner, and a second panel to move icons into.
struct Row : test::UiFixture {
  static constexpr int kIcons = 50;
  Node* panel;
  Node* other;
  std::vector<Node*> icons;

  Row() {
    // A 1720 x 880 panel whose bottom-left corner is at (-860, -440) from the canvas centre; the
    // other is 1320 x 480 with its corner at (-660, -240). The table's numbers start from these.
    panel = Stretched("panel", {-200, -200});
    other = Stretched("other", {-600, -600});
    for (int i = 0; i < kIcons; ++i) {
      Node* icon = AddImage("icon", {0, 0}, {20, 20}, panel);
      icon->rect()->SetAnchorMin({0, 0});
      icon->rect()->SetAnchorMax({0, 0});
      icon->rect()->SetAnchoredPosition({30.0f * i, 10});
      icons.push_back(icon);
    }
    Frame();
  }

  Node* Stretched(const char* name, Vec2 margins) {
    Node* n = world.CreateNode(name, canvas);
    RectData& r = n->AddRect();
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetSizeDelta(margins);
    return n;
  }

  int LaidOut() { return world.Get<UiService>().lastLaidOut(); }

  /// Where the rectangle data puts every rect node shown, against where it is.
  void ExpectEveryShownRectInPlace(const char* when) {
    world.WalkAll([&](Node* n) {
      // Returning false skips the whole subtree: hidden nodes may hold an old place until shown.
      if (!n->activeInHierarchy()) return false;
      if (n->rect() && n != canvas) {
        Vec3 want = RectTransform::LayoutLocalPosition(*n);
        EXPECT_NEAR(n->localPosition().x, want.x, 1e-3f) << when << ": " << n->Path();
        EXPECT_NEAR(n->localPosition().y, want.y, 1e-3f) << when << ": " << n->Path();
      }
      return true;
    });
  }
};

struct Change {
  const char* name;
  // May step frames of its own; only the frame after it is counted.
  std::function<void(Row&)> make;
  int laidOut;  // rect nodes the frame of the change lays out
  std::function<void(Row&)> check;
};

// The canvas is not in the counts: a wider screen gives both panels and the 50 icons, 52.
const Change kChanges[] = {
    {"code sets an anchored position",
     [](Row& r) {
       r.icons[3]->rect()->SetAnchoredPosition({95, 40});
     },
     1, [](Row& r) { EXPECT_EQ(Vec2(r.icons[3]->localPosition()), Vec2(-860 + 95, -440 + 40)); }},
    {"code resizes the panel: its icons keep to its corner",
     [](Row& r) {
       // Width 1920 - 400 = 1520 puts the left edge at -760; the height is unchanged.
       r.panel->rect()->SetSizeDelta({-400, -200});
     },
     1 + Row::kIcons,
     [](Row& r) { EXPECT_EQ(Vec2(r.icons[0]->localPosition()), Vec2(-760, -430)); }},
    {"a tween moves an icon: its anchored position follows",
     [](Row& r) {
       // Lasts one frame, so it is done within the frame that is counted.
       Tweens::LocalMove(r.icons[5], {0, 0, 0}, 1.0f / 60);
     },
     1,
     [](Row& r) {
       EXPECT_EQ(Vec2(r.icons[5]->localPosition()), Vec2(0, 0));
       EXPECT_EQ(r.icons[5]->rect()->anchoredPosition(), Vec2(860, 440));
     }},
    {"an icon changed while hidden is laid out when shown",
     [](Row& r) {
       r.icons[7]->SetActive(false);
       r.icons[7]->rect()->SetAnchoredPosition({0, 0});
       r.Frame();
       EXPECT_EQ(r.LaidOut(), 0) << "hidden: left alone";
       EXPECT_EQ(Vec2(r.icons[7]->localPosition()), Vec2(-860 + 210, -430));
       r.icons[7]->SetActive(true);
     },
     1, [](Row& r) { EXPECT_EQ(Vec2(r.icons[7]->localPosition()), Vec2(-860, -440)); }},
    {"a hidden panel resized is laid out, icons too, when shown",
     [](Row& r) {
       r.panel->SetActive(false);
       r.panel->rect()->SetSizeDelta({-400, -200});
       // This frame must not use up the pending mark, or the panel would show at its old size.
       r.Frame();
       r.panel->SetActive(true);
     },
     1 + Row::kIcons,
     [](Row& r) { EXPECT_EQ(Vec2(r.icons[0]->localPosition()), Vec2(-760, -430)); }},
    {"a wider screen widens the canvas and what is stretched over it",
     [](Row& r) { r.world.Get<Screen>().SetSize(2560, 1080); }, 2 + Row::kIcons,
     [](Row& r) { EXPECT_LT(r.icons[0]->localPosition().x, -860 - 100); }},
    {"an icon moved to another panel is placed in it",
     [](Row& r) { r.icons[9]->SetParent(r.other, false); }, 1,
     [](Row& r) { EXPECT_EQ(Vec2(r.icons[9]->localPosition()), Vec2(-660 + 270, -240 + 10)); }},
};

class RectLayoutMarks : public ::testing::TestWithParam<Change> {};

// A frame lays out only the rect nodes whose rectangles changed, each kind of writer
// included; between changes a still canvas lays out nothing and moves nothing.
TEST_P(RectLayoutMarks, AChangeLaysOutWhatItAffectsAndAStillCanvasNothing) {
  const Change& c = GetParam();
  Row row;
  row.Frame();
  EXPECT_EQ(row.LaidOut(), 0) << "still";
  // Icon 1 is the bystander: no row of the table changes it directly.
  const uint64_t still = row.icons[1]->transformVersion();

  c.make(row);
  row.Frame();
  EXPECT_EQ(row.LaidOut(), c.laidOut) << c.name;
  c.check(row);
  row.ExpectEveryShownRectInPlace(c.name);

  for (int i = 0; i < 3; ++i) {
    row.Frame();
    EXPECT_EQ(row.LaidOut(), 0) << c.name << ": still again";
  }
  // With kIcons or more laid out the panel itself changed, and icon 1 moves with it.
  if (c.laidOut < Row::kIcons) {
    EXPECT_EQ(row.icons[1]->transformVersion(), still) << c.name << ": a bystander moved";
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, RectLayoutMarks, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           std::string name;
                           // Stops at the colon and drops other punctuation, which test names do
                           // not allow: "code resizes the panel: ..." becomes
                           // code_resizes_the_panel. The part before the colon must be unique in
                           // the table.
                           for (const char* c = info.param.name; *c && *c != ':'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c)))
                               name += *c;
                             else if (*c == ' ')
                               name += '_';
                           return name;
                         });

}  // namespace
}  // namespace tt
