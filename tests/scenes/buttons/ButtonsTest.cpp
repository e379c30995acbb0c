/*
 * Checks how buttons in the world turn finger events into clicks, how an error message reaches the
 * canvas, and when a stack of panels makes its first move. Each test builds a fresh ButtonWorld.
 * The button tests send finger 1 through Input and step a frame after every event, and listeners
 * count the resulting clicks. The message and panel tests borrow the fixture for its world and
 * frame stepping and send no finger events.
 */
#include <gtest/gtest.h>

#include "core/ModelDrag.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/buttons/ModelButton.h"
#include "scenes/buttons/SpriteButton.h"
#include "scenes/camera/MoveCamera.h"
#include "services/log/LogError.h"
#include "services/ui/Prompt_Dialog_Box.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

// A camera looking at a 2 x 2 button at the origin on the reference screen: the button
// covers pixels 860..1060 across and 440..640 up.
struct ButtonWorld {
  LogCapture log;
  World w;
  Camera* camera;
  MoveCamera* pan;
  Node* thing;
  int clicks = 0;

  ButtonWorld() {
    Log::SetConsole(false);
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    pan = cam->AddComponent<MoveCamera>();
    thing = w.CreateNode("button");
    thing->AddComponent<BoxCollider>()->size = {2, 2, 1};
  }
  ModelButton* Button(bool upExecute = true) {
    auto* b = thing->AddComponent<ModelButton>();
    b->TouchUpExecute = upExecute;
    // The listener holds a pointer to this fixture, so a ButtonWorld has to stay where it was
    // built.
    b->MyOnClick.AddListener([this] { ++clicks; });
    Frames(1);
    return b;
  }
  void Frames(int n) { test::StepFrames(w, n); }
  Input& input() { return w.Get<Input>(); }
  // A frame runs after each finger event, so a press, a move and a lift are met in separate frames
  // and never merge into one.
  void Press(Vec2 px) { input().PressFinger(1, px), Frames(1); }
  void Move(Vec2 px) { input().MoveFinger(1, px), Frames(1); }
  void Lift(Vec2 px) { input().ReleaseFinger(1, px), Frames(1); }
};

// The view is 10.8 units high on 1080 pixels, so 100 pixels make a unit. kNear is 20 pixels right
// of kOn and 5 up, still well inside the button; kOff is outside it.
constexpr Vec2 kOn{960, 540}, kNear{980, 545}, kOff{300, 300};

TEST(ModelButtonTest, AClickNeedsThePressAndTheReleaseOnTheButtonWithoutASlide) {
  struct Case {
    const char* what;
    Vec2 press, release;
    bool slide;
    int clicks;
  };
  const Case cases[] = {{"tap", kOn, kOn, false, 1},
                        {"released outside", kOn, kOff, false, 0},
                        {"pressed outside", kOff, kOn, false, 0},
                        {"slid on the button", kOn, kOn, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonWorld b;
    b.Button();
    b.Press(c.press);
    // The slide goes to kNear and the finger still lifts at kOn, so press and release match the
    // plain tap. Only the movement in between can cost the click.
    if (c.slide) b.Move(kNear);
    b.Lift(c.release);
    EXPECT_EQ(b.clicks, c.clicks);
  }
}

TEST(ModelButtonTest, ClickingOnPressDoesNotClickAgainOnRelease) {
  ButtonWorld b;
  b.Button(false);
  b.Press(kOn);
  // Checked before the lift, which shows that the press alone fired; the same count afterwards
  // shows that the release added nothing.
  EXPECT_EQ(b.clicks, 1);
  b.Lift(kOn);
  EXPECT_EQ(b.clicks, 1);
}

TEST(ModelButtonTest, ASlidingFingerGoesToTheThingsDragOrElseToTheCameraPan) {
  {
    ButtonWorld b;
    auto* drag = b.thing->AddComponent<ModelDrag>();
    int begun = 0;
    drag->BeginEvent.AddListener([&] { ++begun; });
    b.Button();
    b.Press(kOn);
    b.Move(kNear);
    EXPECT_GE(begun, 1);  // the drag may also have taken the press itself
    EXPECT_TRUE(drag->isClick);
    EXPECT_EQ(drag->FingerID, 1);
  }
  {
    ButtonWorld b;
    b.Button();
    b.Press(kOn);
    // The pan may already have taken the finger on the press. Clearing its FingerID to a value no
    // finger here has means the 1 read below can come only from the slide.
    b.pan->FingerID = INT_MIN;
    b.Move(kNear);
    EXPECT_EQ(b.pan->FingerID, 1);
    EXPECT_EQ(b.clicks, 0);
  }
}

std::shared_ptr<Sprite> Square() {
  // The pixel buffer is 200 x 200 x 4 zero bytes, so the sprite is fully transparent and a press
  // on it counts all the same.
  auto s = CreateSprite(Texture::FromPixels(200, 200, std::vector<uint8_t>(200 * 200 * 4)));
  s->name = "square";
  return s;
}

TEST(SpriteButtonTest, OverlappingSpriteButtonsUnderOneFingerBothFireOnThePress) {
  ButtonWorld b;
  int first = 0, second = 0;
  // Both sprites stay where they are created, so they overlap exactly. Each listener copies its
  // own counter pointer; capturing the loop variable by reference would leave it dangling after
  // the iteration.
  for (int* counter : {&first, &second}) {
    Node* n = b.w.CreateNode("sprite");
    n->AddComponent<SpriteRenderer>()->sprite = Square();
    auto* button = n->AddComponent<SpriteButton>();
    button->Sr = n->GetComponent<SpriteRenderer>();
    button->MyOnClick.AddListener([counter] { ++*counter; });
  }
  b.Frames(1);
  b.Press(kOn);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  b.Lift(kOn);
  b.Press(kOff);
  // The sum stays at 2 after a lift on the buttons and a press away from them, so neither of those
  // fires anything.
  EXPECT_EQ(first + second, 2);
}

TEST(SpriteButtonTest, AButtonWithoutASpriteShowsTheMessageOnceAndLogsTheErrorOnce) {
  ButtonWorld b;
  b.w.CreateNode("Canvas")->AddComponent<Canvas>();
  b.w.CreateNode("broken")->AddComponent<SpriteButton>();
  // Several frames run because a single one could not tell a message shown once from one repeated
  // every frame.
  b.Frames(5);
  Node* message = b.w.Find("Canvas/Log");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->GetComponent<Text>()->text, "error: 精灵参数为空!!!");
  EXPECT_EQ(message->GetComponent<Text>()->fontSize, 60);
  int lines = 0;
  // Each comparison adds 0 or 1, so this counts the error lines that mention the button and passes
  // over other log lines.
  for (auto& l : b.log.lines())
    lines += l.level == LogLevel::Error && l.text.find("精灵按钮") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(b.w.Find("Canvas")->childCount(), 1);
}

TEST(OnScreenLog, WithoutACanvasNothingIsMadeAndATapRunsTheActionThenRemovesIt) {
  ButtonWorld b;
  EXPECT_FALSE(LogError("x", 20).go);
  b.w.CreateNode("Canvas")->AddComponent<Canvas>();
  bool ran = false;
  // The action looks the message up while it runs, so `ran` turns true only if the node is removed
  // after the action and not before it.
  LogError shown("x", 20, [&] { ran = b.w.Find("Canvas/Log") != nullptr; });
  ASSERT_TRUE(shown.go);
  PointerEventData tap;
  // The click handler is called directly, so this covers what a tap does and not how a pointer
  // finds the text.
  shown.go->GetComponent<LogErrorTap>()->OnPointerClick(tap);
  EXPECT_TRUE(ran);  // while the message was still there
  b.Frames(1);
  EXPECT_FALSE(b.w.Find("Canvas/Log"));
}

TEST(OnScreenLog, TheMessageGoesOnTheCanvasNotOnAPlainNodeOfItsName) {
  // As in the home: the place's own "Canvas" holds its back button and comes first, the
  // interface canvas rides on the camera moved into the place.
  ButtonWorld b;
  Node* home = b.w.CreateNode("Home");
  b.w.CreateNode("Canvas", home);
  // The camera is looked up while it is still a root, before the next line moves it under the
  // home.
  Node* camera = b.w.Find("Main Camera");
  camera->SetParent(home, true);
  Node* canvas = b.w.CreateNode("Canvas", camera);
  canvas->AddComponent<Canvas>();
  LogError shown("x", 20);
  ASSERT_TRUE(shown.go);
  EXPECT_EQ(shown.go->parent(), canvas);
}

TEST(Ticker, ThePanelsFirstMoveComesTenSecondsAfterTheStart) {
  ButtonWorld b;
  Node* box = b.w.CreateNode("box");
  Node* one = b.w.CreateNode("one", box);
  Node* two = b.w.CreateNode("two", box);
  // The second panel starts one kStep below the first, so a single move upwards brings it to 0,
  // where the first one stood.
  two->SetLocalPosition({0, -Prompt_Dialog_Box::kStep, 0});
  box->AddComponent<Prompt_Dialog_Box>();
  // 540 frames at 60 a second make 9 s, still short of the first move; the 100 frames after them
  // bring the total to 640.
  b.Frames(9 * 60);
  EXPECT_FLOAT_EQ(one->localPosition().y, 0);
  b.Frames(100);  // 10.67 s: the 0.5 s move is over
  EXPECT_NEAR(one->localPosition().y, Prompt_Dialog_Box::kStep, 1e-3f);
  EXPECT_NEAR(two->localPosition().y, 0, 1e-3f);
}

}  // namespace
}  // namespace tt
