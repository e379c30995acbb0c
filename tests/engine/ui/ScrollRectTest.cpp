#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace tt {
namespace {

/// A 400-unit viewport centred on screen (960, 200) holding a 1000-unit row whose left
/// edge rests on the viewport's left edge.
struct Tray : test::UiFixture {
  Node* view;
  Node* row;
  ScrollRect* scroll;
  Tray() {
    view = AddImage("Scroll View", {960, 200}, {400, 100});
    scroll = view->AddComponent<ScrollRect>();
    row = world.CreateNode("Grid", view);
    RectData& r = row->AddRect();
    r.SetAnchorMin({0, 0.5f});
    r.SetAnchorMax({0, 0.5f});
    r.SetPivot({0, 0.5f});
    r.SetSizeDelta({1000, 100});
    scroll->content = row;
    Frame();
  }
  float rowX() const { return row->rect()->anchoredPosition().x; }
  /// Drags from the viewport's centre; gives the row's place just before the release.
  float DragBy(float dx, int steps) {
    Vec2 at{960, 200};
    Pointer(at, true);
    for (int i = 1; i <= steps; ++i) Pointer(at + Vec2{dx * i / steps, 0}, true);
    float held = rowX();
    Pointer(at + Vec2{dx, 0}, false);
    return held;
  }
};

TEST(ScrollRectFollow, TheRowFollowsTheFingerThenGlidesToARest) {
  Tray t;
  EXPECT_NEAR(t.DragBy(-300, 10), -300, 1e-3);
  EXPECT_LT(t.scroll->velocity(), 0);
  float released = t.rowX();
  t.Frame();
  EXPECT_LT(t.rowX(), released);  // inertia carries it on
  for (int i = 0; i < 300; ++i) t.Frame();
  // It comes to rest within the row's range: at most 600 units left.
  EXPECT_GE(t.rowX(), -600.01f);
  EXPECT_LE(t.rowX(), 0.01f);
  float rest = t.rowX();
  t.Frame();
  EXPECT_EQ(t.rowX(), rest);
}

TEST(ScrollRectFollow, PulledPastTheEdgeItResistsAndSpringsBack) {
  Tray t;
  float held = t.DragBy(200, 10);
  EXPECT_GT(held, 0);
  EXPECT_LT(held, 200);  // resisted
  for (int i = 0; i < 120; ++i) t.Frame();
  EXPECT_NEAR(t.rowX(), 0, 1e-3);
}

TEST(ScrollRectFollow, DisabledScrollRectLeavesTheRowAlone) {
  Tray t;
  t.scroll->SetEnabled(false);
  t.DragBy(-300, 10);
  EXPECT_EQ(t.rowX(), 0);
}

TEST(SliderValue, ClampsNotifiesAndFillsAndFollowsThePointer) {
  test::UiFixture ui;
  Node* bar = ui.AddImage("bar", {960, 540}, {200, 20});
  Node* fill = ui.AddImage("fill", {0, 0}, {0, 0}, bar);
  fill->rect()->SetAnchorMin({0, 0});
  fill->rect()->SetAnchorMax({1, 1});
  auto* slider = bar->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->fillRect = fill;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  slider->SetValue(15);
  slider->SetValue(15);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(fill->rect()->anchorMax().x, 1);
  ui.Pointer({910, 540}, true);  // a quarter of the way along
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
  EXPECT_NEAR(fill->rect()->anchorMax().x, 0.25f, 1e-5);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], 10);
}

}  // namespace
}  // namespace tt
