/*
 * Feeds pointer samples to the event system frame by frame and compares the callbacks that come
 * out, in order, with an expected log. Watch puts a PointerLog on an element, and the loggers in a
 * test share one vector, so the order between elements is checked too. The fixture holds its
 * samples until they are replaced, which means a plain Frame repeats the last pointer state. One
 * test drops the hand-fed samples and goes through the Input service.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/ui/UiFixture.h"

namespace tt {
namespace {

/// Writes every pointer callback it gets as "label:what".
class PointerLog : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // Not owned. Note uses it unchecked, so it must be set before the first pointer callback.
  std::vector<std::string>* log = nullptr;
  std::string label;
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData& d) override {
    Note("drag");
    deltas.push_back(d.delta);
  }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  std::vector<Vec2> deltas;

 private:
  void Note(const char* what) { log->push_back(label + ":" + what); }
};

class PointerEvents : public ::testing::Test {
 protected:
  PointerLog* Watch(Node* n, const std::string& label) {
    ui.Frame();  // lays the element out
    // Added only after that frame, so no callback can arrive while its log is still null.
    auto* p = n->AddComponent<PointerLog>();
    p->log = &log;
    p->label = label;
    return p;
  }
  test::UiFixture ui;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PointerEvents, ClickIsEnterDownUpClickThenExitWhenThePointerLeaves) {
  Watch(ui.AddImage("button", {500, 500}, {100, 100}), "b");
  ui.Pointer({100, 100}, false);
  ui.Pointer({500, 500}, false);
  ui.Pointer({500, 500}, true);
  ui.Pointer({503, 502}, true);  // a wobble under the drag threshold
  ui.Pointer({503, 502}, false);
  EXPECT_EQ(log, (Log{"b:enter", "b:down", "b:up", "b:click"}));
  EXPECT_TRUE(ui.world.Get<EventSystem>().IsPointerOverElement(0));
  ui.NoPointer();
  EXPECT_EQ(log.back(), "b:exit");
  EXPECT_FALSE(ui.world.Get<EventSystem>().IsPointerOverElement(0));
}

TEST_F(PointerEvents, PressDragReleaseOverTheElement) {
  PointerLog* p = Watch(ui.AddImage("thing", {500, 500}, {300, 300}), "t");
  ui.Pointer({500, 500}, true);
  ui.Pointer({505, 500}, true);  // under the threshold: no drag yet
  ui.Pointer({520, 500}, true);  // past it: the drag begins and moves in the same frame
  ui.Pointer({550, 510}, true);
  ui.Pointer({550, 510}, true);  // held still: no drag callback
  ui.Pointer({550, 510}, false);
  // Dragging does not cancel the click: the release is still over the pressed element. The end of
  // the drag comes last.
  EXPECT_EQ(log,
            (Log{"t:enter", "t:down", "t:begin", "t:drag", "t:drag", "t:up", "t:click", "t:end"}));
  ASSERT_EQ(p->deltas.size(), 2u);
  // Measured from the last frame's 505, not from the press at 500, so the movement under the
  // threshold is not added in.
  EXPECT_EQ(p->deltas[0], Vec2(15, 0));
  EXPECT_EQ(p->deltas[1], Vec2(30, 10));
}

TEST_F(PointerEvents, ReleasingElsewhereDoesNotClick) {
  Watch(ui.AddImage("thing", {500, 500}, {100, 100}), "t");
  ui.Pointer({500, 500}, true);
  // The element ends at x = 550, yet the drag and the up still go to it because it took the press.
  ui.Pointer({900, 500}, true);
  ui.Pointer({900, 500}, false);
  // Leaving is seen before the drag of the same frame.
  EXPECT_EQ(log, (Log{"t:enter", "t:down", "t:exit", "t:begin", "t:drag", "t:up", "t:end"}));
}

TEST_F(PointerEvents, TopmostTargetTakesThePressAndNonTargetsLetItThrough) {
  Node* back = ui.AddImage("back", {500, 500}, {200, 200});
  Node* front = ui.AddImage("front", {500, 500}, {100, 100});
  Watch(back, "back");
  Watch(front, "front");
  ui.Pointer({500, 500}, true);
  ui.Pointer({500, 500}, false);
  EXPECT_EQ(log, (Log{"front:enter", "front:down", "front:up", "front:click"}));

  log.clear();
  // Lets the exit be logged first, so the next press starts with no element under the pointer.
  ui.NoPointer();
  front->GetComponent<Image>()->raycastTarget = false;
  ui.Pointer({500, 500}, true);
  ui.Pointer({500, 500}, false);
  EXPECT_EQ(log, (Log{"front:exit", "back:enter", "back:down", "back:up", "back:click"}));
}

// The pointer finds its targets in a registry, not by walking: what is under it must
// follow every change a target can go through.
TEST_F(PointerEvents, TheElementUnderThePointerFollowsTargetsShownHiddenMovedAndGone) {
  Node* back = ui.AddImage("back", {500, 500}, {200, 200});
  Node* front = ui.AddImage("front", {500, 500}, {100, 100});
  Node* other = ui.world.CreateNode("other canvas");
  other->AddComponent<Canvas>()->sortingOrder = 1;  // drawn over the first
  ui.Frame();
  EventSystem& events = ui.world.Get<EventSystem>();
  // Steps a frame before asking, so a change made just before has reached the layout and the
  // registry.
  auto under = [&] {
    ui.Frame();
    Node* n = events.Raycast({500, 500});
    return n ? n->name() : std::string("-");
  };
  EXPECT_EQ(under(), "front");
  front->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(under(), "back");
  front->GetComponent<Image>()->SetEnabled(true);
  EXPECT_EQ(under(), "front");
  front->SetActive(false);
  EXPECT_EQ(under(), "back");
  front->SetActive(true);
  EXPECT_EQ(under(), "front");
  back->SetAsLastSibling();  // drawn after, so over the front one
  EXPECT_EQ(under(), "back");
  back->SetParent(other, false);
  EXPECT_EQ(under(), "back") << "its canvas is drawn over the first";
  // Canvas order outranks sibling order: back drops behind the first canvas although it has not
  // moved within its own.
  other->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(under(), "front");
  ui.world.DestroyImmediate(front);
  EXPECT_EQ(under(), "back");
  other->SetActive(false);
  EXPECT_EQ(under(), "-");
}

TEST_F(PointerEvents, ThePressGoesUpToTheNearestHandlerAndAPlainChildStillCounts) {
  Node* panel = ui.AddImage("panel", {500, 500}, {400, 400});
  Watch(panel, "panel");
  // AddImage places things from the screen's centre, which under panel would put the icon at
  // (-960, -540); the reset centres it on panel.
  ui.AddImage("icon", {0, 0}, {50, 50}, panel)->rect()->SetAnchoredPosition({0, 0});
  ui.Pointer({500, 500}, true);
  ui.Pointer({500, 500}, false);
  EXPECT_EQ(log, (Log{"panel:enter", "panel:down", "panel:up", "panel:click"}));
}

TEST_F(PointerEvents, TwoFingersEachKeepTheirOwnElement) {
  Watch(ui.AddImage("left", {300, 500}, {100, 100}), "L");
  Watch(ui.AddImage("right", {1300, 500}, {100, 100}), "R");
  // Set directly, since Pointer replaces the list with a single sample.
  ui.pointers = {{1, {300, 500}, true}, {2, {1300, 500}, true}};
  ui.Frame();
  // Only finger 2 lifts; finger 1 is still down, so L gets no up.
  ui.pointers = {{1, {300, 500}, true}, {2, {1300, 500}, false}};
  ui.Frame();
  EXPECT_EQ(log, (Log{"L:enter", "L:down", "R:enter", "R:down", "R:up", "R:click"}));
}

/// Destroys its node when pressed, as a dismissable message does.
class DestroyOnDown : public Component, public IPointerDownHandler {
 public:
  // The node, with this component on it, is gone before the callback returns, so nothing may touch
  // a member after this call.
  void OnPointerDown(PointerEventData&) override { DestroyImmediate(node()); }
};

TEST_F(PointerEvents, AnElementDestroyedWhilePressedGetsNothingMore) {
  Node* panel = ui.AddImage("panel", {500, 500}, {400, 400});
  Watch(panel, "panel");
  Node* message = ui.AddImage("message", {500, 500}, {100, 100});
  message->AddComponent<DestroyOnDown>();
  // The message has no Watch, so it needs a frame of its own to be laid out before the press.
  ui.Frame();
  ui.Pointer({500, 500}, true);
  // Outside the message (450 to 550) but inside the panel (300 to 700).
  ui.Pointer({600, 500}, true);
  ui.Pointer({600, 500}, false);
  // With the message gone the pointer is over the panel below, but the press that began
  // on the message ends quietly: no up and no click for anyone.
  EXPECT_EQ(log, (Log{"panel:enter"}));
  // A fresh press works as usual, and there is no second enter because the pointer has stayed over
  // the panel.
  ui.Pointer({500, 500}, true);
  ui.Pointer({500, 500}, false);
  EXPECT_EQ(log, (Log{"panel:enter", "panel:down", "panel:up", "panel:click"}));
}

TEST(PointerEventsFromInput, MouseThroughTheInputServiceClicks) {
  test::UiFixture ui;
  // With no source set, the event system reads the Input service instead.
  ui.world.Get<EventSystem>().SetPointerSource(nullptr);
  Node* n = ui.AddImage("button", {500, 500}, {100, 100});
  std::vector<std::string> log;
  auto* p = n->AddComponent<PointerLog>();
  p->log = &log;
  p->label = "b";
  ui.Frame();
  Input& input = ui.world.Get<Input>();
  input.PressMouse({500, 500});
  ui.Frame();
  input.ReleaseMouse({500, 500});
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "b:down", "b:up", "b:click"}));
}

}  // namespace
}  // namespace tt
