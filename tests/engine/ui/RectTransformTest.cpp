#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "tests/support/SmallStack.h"

namespace tt {
namespace {

// One row of the table: a rectangle's settings and the placement expected from them.
struct LayoutCase {
  const char* name;
  // Filled in the order anchor minimum, anchor maximum, pivot, anchored position, size delta. The
  // size delta is added to the span between the anchors. For the bottom strip that gives 200 + 0
  // by 0 + 20, with the pivot at y -50 + 8 = -42.
  RectData rect;
  Vec2 localPosition;  // of the pivot in the parent's space
  // Starts at minus the pivot times the size: a pivot of (1, 1) on 30 x 40 gives (-30, -40).
  Rect localRect;      // around the pivot
};

// The parent is 200 x 100 with its pivot at its centre: it spans (-100, -50) to (100, 50).
const LayoutCase kCases[] = {
    {"point anchors at the centre",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {50, 20}},
     {10, 5},
     {-25, -10, 50, 20}},
    {"bottom-left anchor and pivot",
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {30, 40}},
     {-100, -50},
     {0, 0, 30, 40}},
    {"top-right anchor and pivot, inset",
     {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40}},
     {95, 45},
     {-30, -40, 30, 40}},
    {"stretched both ways with margins",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}},
     {0, 0},
     {-90, -45, 180, 90}},
    {"stretched across the bottom, pivot at its bottom",
     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 20}},
     {0, -42},
     {-100, 0, 200, 20}},
    {"stretched down the left side, pivot top-left",
     {{0, 0}, {0, 1}, {0, 1}, {4, 0}, {16, 0}},
     {-96, 50},
     {0, -100, 16, 100}},
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleInItsParent) {
  const LayoutCase& c = GetParam();
  World world;
  Node* parent = world.CreateNode("parent");
  parent->AddRect().SetSizeDelta({200, 100});
  Node* child = world.CreateNode("child", parent);
  child->AddRect() = c.rect;
  world.Get<UiService>().Layout();

  Vec3 at = child->localPosition();
  EXPECT_NEAR(at.x, c.localPosition.x, 1e-4) << c.name;
  EXPECT_NEAR(at.y, c.localPosition.y, 1e-4) << c.name;
  Rect r = RectTransform::LocalRect(*child);
  EXPECT_NEAR(r.x, c.localRect.x, 1e-4) << c.name;
  EXPECT_NEAR(r.y, c.localRect.y, 1e-4) << c.name;
  EXPECT_NEAR(r.width, c.localRect.width, 1e-4) << c.name;
  EXPECT_NEAR(r.height, c.localRect.height, 1e-4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, RectLayout, ::testing::ValuesIn(kCases));

TEST(RectLayoutSync, LastChangeWinsBetweenAnchoredAndLocalPosition) {
  World world;
  Node* parent = world.CreateNode("parent");
  parent->AddRect().SetSizeDelta({200, 100});
  Node* child = world.CreateNode("child", parent);
  RectData& r = child->AddRect();
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({0, 0});
  r.SetAnchoredPosition({10, 10});
  UiService& ui = world.Get<UiService>();
  ui.Layout();
  EXPECT_EQ(Vec2(child->localPosition()), Vec2(-90, -40));

  // Something moving the node (a tween) carries the anchored position along.
  child->SetLocalPosition({-50, -40, 0});
  ui.Layout();
  EXPECT_EQ(r.anchoredPosition(), Vec2(50, 10));
  EXPECT_EQ(Vec2(child->localPosition()), Vec2(-50, -40));

  // Setting the anchored position moves the node.
  r.SetAnchoredPosition({0, 0});
  ui.Layout();
  EXPECT_EQ(Vec2(child->localPosition()), Vec2(-100, -50));

  // The parent growing keeps the child at its anchor.
  parent->rect()->SetSizeDelta({400, 100});
  ui.Layout();
  EXPECT_EQ(Vec2(child->localPosition()), Vec2(-200, -50));
  EXPECT_EQ(r.anchoredPosition(), Vec2(0, 0));
}

// Layout visits only what is shown: a hidden panel is laid out once it shows, and a
// canvas that stays where it is marks nothing below it as moved from frame to frame.
TEST(RectLayoutShown, HiddenNodesWaitUntilShownAndAStillCanvasMovesNothing) {
  World world;
  world.Get<Screen>().SetSize(1920, 1080);
  Node* canvas = world.CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  Node* panel = world.CreateNode("panel", canvas);
  RectData& r = panel->AddRect();
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({0, 0});
  r.SetAnchoredPosition({100, 50});
  UiService& ui = world.Get<UiService>();
  ui.Layout();
  EXPECT_EQ(Vec2(panel->localPosition()), Vec2(-860, -490));
  (void)panel->position();  // read, as drawing does each frame
  const uint64_t still = panel->transformVersion();
  for (int i = 0; i < 3; ++i) {
    ui.Layout();
    (void)panel->position();
  }
  EXPECT_EQ(panel->transformVersion(), still);

  panel->SetActive(false);
  r.SetAnchoredPosition({200, 50});
  ui.Layout();
  EXPECT_EQ(Vec2(panel->localPosition()), Vec2(-860, -490)) << "hidden: left alone";
  panel->SetActive(true);
  ui.Layout();
  EXPECT_EQ(Vec2(panel->localPosition()), Vec2(-760, -490));

  // A new screen size reaches what was hidden meanwhile.
  panel->SetActive(false);
  world.Get<Screen>().SetSize(960, 540);
  ui.Layout();
  panel->SetActive(true);
  ui.Layout();
  EXPECT_EQ(Vec2(panel->localPosition()), Vec2(-760, -490)) << "in reference units";
  EXPECT_NEAR(canvas->localScale().x, 0.5f, 1e-6f);
}

TEST(CanvasScaling, ScreenIsMeasuredInReferenceUnits) {
  World world;
  world.Get<Screen>().SetSize(1280, 720);
  Node* canvasNode = world.CreateNode("Canvas");
  auto* canvas = canvasNode->AddComponent<Canvas>();
  Node* panel = world.CreateNode("panel", canvasNode);
  RectData& r = panel->AddRect();
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({1, 1});
  r.SetSizeDelta({0, 0});
  world.Step(1.0 / 60);

  EXPECT_NEAR(canvas->scaleFactor(), 1280.0 / 1920, 1e-5);
  EXPECT_NEAR(RectTransform::Size(*canvasNode).x, 1920, 1e-2);
  EXPECT_NEAR(RectTransform::Size(*canvasNode).y, 1080, 1e-2);
  // A stretched panel covers the screen pixel for pixel in overlay space.
  auto corners = RectTransform::WorldCorners(*panel);
  EXPECT_NEAR(corners[0].x - Canvas::kOverlayOriginX, 0, 1e-2);
  EXPECT_NEAR(corners[0].y, 0, 1e-2);
  EXPECT_NEAR(corners[2].x - Canvas::kOverlayOriginX, 1280, 1e-2);
  EXPECT_NEAR(corners[2].y, 720, 1e-2);

  // A wider screen than the reference blends width and height matching.
  EXPECT_NEAR(canvas->ScaleFactorFor(2560, 1080), std::sqrt(2560.0 / 1920), 1e-4);
}

TEST(RectLayoutDepth, AStretchedNestingAHundredThousandDeepSumsEveryLevel) {
  test::RunOnSmallStack(256 * 1024, [] {
    World world;
    Node* leaf = nullptr;
    for (int i = 0; i < 100000; ++i) {
      leaf = world.CreateNode("panel", leaf);
      RectData& r = leaf->AddRect();
      r.SetAnchorMin({0, 0});
      r.SetAnchorMax({1, 1});
      r.SetSizeDelta({1, 2});  // each level one wider and two taller than its parent
    }
    EXPECT_EQ(RectTransform::Size(*leaf), Vec2(100000, 200000));
    EXPECT_EQ(RectTransform::Size(*leaf->parent()), Vec2(99999, 199998));
  });
}

}  // namespace
}  // namespace tt
