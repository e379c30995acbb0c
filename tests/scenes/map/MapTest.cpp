#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "scenes/appmap/Map.h"
#include "scenes/appmap/UI_Control_ScrollFlow.h"
#include "scenes/appmap/UI_Control_ScrollFlow_Item.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

/// The map under a main camera of size 5.4 on a 1920 x 1080 screen: one pixel is 0.01.
struct MapTown {
  World w;
  Map* map;
  Node* panel1;
  Node* panel2;
  MapTown() {
    Log::SetConsole(false);
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5.4f;
    Node* root = w.CreateNode("map");
    Node* holder = w.CreateNode("panels", root);
    panel1 = w.CreateNode("panel1", holder);
    panel2 = w.CreateNode("panel2", holder);
    panel2->SetLocalPosition({24, 0, 0});
    map = holder->AddComponent<Map>();
    test::StepFrames(w, 1);
  }
  Input& input() { return w.Get<Input>(); }
  /// A swipe of `units` to the right from the left edge, in steps of at most 3 units
  /// (a child drags a long way in several swipes: the screen is 19.2 units wide).
  void Swipe(int finger, float units) {
    float x = 100;
    input().PressFinger(finger, {x, 540});
    test::StepFrames(w, 1);
    for (float left = units; left > 0; left -= 3) {
      x += std::min(3.0f, left) * 100;
      input().MoveFinger(finger, {x, 540});
      test::StepFrames(w, 1);
    }
    input().ReleaseFinger(finger, {x, 540});
    test::StepFrames(w, 1);
  }
};

TEST(Map, DraggingFarRightWrapsPanelsSoTheLandscapeNeverRunsOut) {
  MapTown t;
  t.Swipe(0, 17);  // 17 units: panel2 passes +24 at 24 + 17 = 41
  // panel1 sits at 17; panel2 left the band and jumped to the far side of panel1.
  EXPECT_NEAR(t.panel1->localPosition().x, 17, 1e-3);
  EXPECT_NEAR(t.panel2->localPosition().x, 17 - 24, 1e-3);
  t.Swipe(0, 13);  // 30 units in all: panel1 crosses +24 too
  EXPECT_NEAR(t.panel2->localPosition().x, 6, 1e-3);
  EXPECT_NEAR(t.panel1->localPosition().x, 6 - 24, 1e-3);
  EXPECT_NEAR(std::abs(t.panel1->localPosition().x - t.panel2->localPosition().x), 24, 1e-3);
}

TEST(Map, ASecondFingerTakesTheDragOverAndTheFirstNoLongerMovesIt) {
  MapTown t;
  t.input().PressFinger(0, {500, 540});
  test::StepFrames(t.w, 1);
  t.input().MoveFinger(0, {600, 540});
  test::StepFrames(t.w, 1);
  EXPECT_NEAR(t.panel1->localPosition().x, 1, 1e-3);
  t.input().PressFinger(1, {1000, 300});
  test::StepFrames(t.w, 1);
  EXPECT_EQ(t.map->FingerID, 1);
  t.input().MoveFinger(0, {900, 540});  // the first finger no longer drags
  test::StepFrames(t.w, 1);
  EXPECT_NEAR(t.panel1->localPosition().x, 1, 1e-3);
  t.input().MoveFinger(1, {800, 300});
  test::StepFrames(t.w, 1);
  EXPECT_NEAR(t.panel1->localPosition().x, -1, 1e-3);
  t.input().ReleaseFinger(1, {800, 300});
  test::StepFrames(t.w, 1);
  EXPECT_LT(t.map->FingerID, 0);
}

/// A carousel of five items at 0.1 .. 0.9 whose x is (v - 0.5) * 2 widths.
struct Carousel {
  test::UiFixture ui;
  UI_Control_ScrollFlow* flow;
  std::vector<UI_Control_ScrollFlow_Item*> items;
  Carousel() {
    Node* n = ui.AddImage("flow", {960, 540}, {1000, 300});
    flow = n->AddComponent<UI_Control_ScrollFlow>();
    flow->Rect = n;
    flow->PositionCurve.keys = {{0, -1, 2, 2}, {1, 1, 2, 2}};
    flow->ScaleCurve.keys = {{0, 0.5f, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.5f, 0, 0}};
    flow->ApaCurve.keys = {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    for (int i = 0; i < 5; ++i) {
      Node* item = ui.AddImage("item" + std::to_string(i), {960, 540}, {100, 100}, n);
      items.push_back(item->AddComponent<UI_Control_ScrollFlow_Item>());
    }
    ui.Frame();
    flow->_anim = false;  // the opening snap is not what these cases look at
    flow->Refresh();
  }
  std::vector<float> Values() const {
    std::vector<float> out;
    for (const auto& i : flow->Items) out.push_back(i->v);
    return out;
  }
  void RunSnap() {
    for (int i = 0; i < 600 && flow->_anim; ++i) ui.Frame();
  }
  void DragBy(float px) {
    PointerEventData d;
    d.position = {500, 500};
    flow->OnBeginDrag(d);
    d.delta = {px, 0};
    d.position = {500 + px, 500};
    flow->OnDrag(d);
    flow->OnEndDrag(d);
  }
};

TEST(ScrollFlow, RefreshSpacesItemsAndCentresTheMiddleOne) {
  Carousel c;
  std::vector<float> expect = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  for (size_t i = 0; i < expect.size(); ++i) EXPECT_NEAR(c.Values()[i], expect[i], 1e-5);
  EXPECT_EQ(c.flow->Current.get(), c.items[2]);
  EXPECT_NEAR(c.flow->VMax, 0.9f, 1e-5);
  EXPECT_NEAR(c.items[2]->node()->rect()->anchoredPosition().x, 0, 1e-3);
  EXPECT_NEAR(c.items[4]->node()->rect()->anchoredPosition().x, 0.8f * 500, 1e-2);
  EXPECT_NEAR(c.items[2]->sv, 1, 1e-5);
}

TEST(ScrollFlow, DraggingLeftPastHalfASpacingWrapsTheFirstItemAndTheRowSnapsOntoTheGrid) {
  Carousel c;
  c.DragBy(-0.15f * 500);  // every value down by 0.15: 0.1 falls to -0.05 < 0.1 - 0.1
  std::vector<float> v = c.Values();
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(c.flow->Items.back().get(), c.items[0]) << "the first item went to the end";
  EXPECT_NEAR(v.back(), 0.75f + 0.2f, 1e-4);
  c.RunSnap();
  for (float x : c.Values()) {
    float onGrid = std::fmod(x - 0.1f + 10, 0.2f);
    EXPECT_TRUE(onGrid < 1e-3 || onGrid > 0.2f - 1e-3) << x;
  }
  EXPECT_NEAR(c.Values().front(), 0.1f, 1e-3) << "a leftward drag snaps back down the grid";
}

TEST(ScrollFlow, TappingAnItemBringsItToTheCentre) {
  Carousel c;
  c.ui.Frame();  // lays the items out where Refresh put them
  // The item at 0.3 stands 0.4 of the width left of the centre.
  const Vec2 at{960 - 0.4f * 500, 540};
  c.ui.Pointer(at, false);
  c.ui.Pointer(at, true);
  c.ui.Pointer(at, false);
  c.RunSnap();
  EXPECT_NEAR(c.items[1]->v, 0.5f, 1e-4);
  EXPECT_EQ(c.flow->Current.get(), c.items[1]);
  // Depth: the centre item, the largest, is drawn last among the shown ones.
  c.ui.Frame();
  int centre = c.items[1]->node()->GetSiblingIndex();
  for (auto* item : c.items)
    if (item != c.items[1] && item->v >= 0.1f && item->v <= 0.9f) {
      EXPECT_LT(item->node()->GetSiblingIndex(), centre);
    }
}

}  // namespace
}  // namespace tt
