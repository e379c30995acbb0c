#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/scenes/TownScene.h"

// The frames a child sees around a place switch make no picture: the panel is ready before
// the door is tapped, the place is made while the panel covers it, and the street is kept.

namespace tt {
namespace {

TEST(SceneSwitch, ADoorTapAndTheWayBackMakeNoPictureOnAFrameAChildSees) {
  auto backend = SdlRenderer::CreateOffscreen(1920, 1080);
  ASSERT_TRUE(backend);
  test::TownScene t(1920, 1080, backend.get());
  t.Seconds(1);
  // A child takes longer than the worker to reach a door; here the wait stands for that.
  backend->FinishPreparing();
  t.Frames(1);
  const int made = backend->picturesMadeOnDraw();

  t.Tap({-7.5f, -1.5f, 0});  // the home's door
  ASSERT_TRUE(t.sc->LoadingPanel->activeSelf()) << "the door took the tap";
  ASSERT_TRUE(t.Find("Home")->activeSelf());
  EXPECT_EQ(backend->picturesMadeOnDraw(), made) << "the tap's frame and the one after";
  t.Seconds(4.5f);
  ASSERT_TRUE(t.sc->LoadingPanel->activeSelf()) << "still covered";
  EXPECT_EQ(backend->picturesMadeOnDraw(), made);
  backend->FinishPreparing();  // the panel shows for five seconds of the child's time
  t.Seconds(1.5f);
  ASSERT_FALSE(t.sc->LoadingPanel->activeSelf());
  EXPECT_EQ(backend->picturesMadeOnDraw(), made) << "the home as the panel uncovers it";

  Input& input = t.w.Get<Input>();
  input.PressMouse({120, 960});  // the back control, top left
  t.Frames(1);
  input.ReleaseMouse({120, 960});
  t.Frames(2);
  ASSERT_TRUE(t.sc->LoadingPanel->activeSelf()) << "the back control took the tap";
  t.Seconds(4.5f);
  backend->FinishPreparing();
  t.Seconds(1.5f);
  ASSERT_TRUE(t.Find("Run")->activeSelf());
  ASSERT_FALSE(t.sc->LoadingPanel->activeSelf());
  EXPECT_EQ(backend->picturesMadeOnDraw(), made) << "the street, kept warm";
  EXPECT_LE(backend->cachedBytes(), SdlRenderer::PictureBoundFor(1920, 1080));
}

}  // namespace
}  // namespace tt
