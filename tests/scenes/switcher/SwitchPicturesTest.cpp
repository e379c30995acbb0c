#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/sdl/SdlRenderer.h"
#include "scenes/startup/LoadingAnimation.h"
#include "scenes/switching/Place.h"
#include "tests/scenes/TownScene.h"

// The frames a child sees around a place switch make no picture: the panel is ready before
// the door is tapped, the place is made while the panel covers it, and the street is made
// while the panel covers the way back.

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
  EXPECT_EQ(backend->picturesMadeOnDraw(), made) << "the street, made under the panel";
  EXPECT_LE(backend->cachedBytes(), SdlRenderer::PictureBoundFor(1920, 1080));
}

/// The middle of what takes a tap on the node, where a child's finger goes.
Vec3 TapPoint(const Node& n) {
  for (Collider* c : n.GetComponents<Collider>())
    if (Bounds b = c->bounds(); b.size() != Vec3{}) return b.center;
  return n.position();
}

/// The child of the loading panel that shows; -1 for none.
int ShownPicture(const Node& panel) {
  for (int i = 0; i < panel.childCount(); ++i)
    if (panel.GetChild(i)->activeSelf()) return i;
  return -1;
}

struct Visits : test::TownScene {
  LoadingAnimation* animation = nullptr;
  explicit Visits(RenderBackend* backend = nullptr) : TownScene(1920, 1080, backend) {
    animation = sc->LoadingPanel->GetComponent<LoadingAnimation>();
  }
  /// Taps the control; true when the panel came up with the picture chosen before the tap
  /// (made by then when the town draws through `sdl`: none is made on the tap's frames).
  bool TapAndSeeThePanel(const Node& control, const SdlRenderer* sdl = nullptr) {
    const int chosen = animation->next;
    const int made = sdl ? sdl->picturesMadeOnDraw() : 0;
    Tap(TapPoint(control));
    EXPECT_EQ(ShownPicture(*sc->LoadingPanel), chosen) << "the picture chosen ahead is shown";
    if (sdl) {
      EXPECT_EQ(sdl->picturesMadeOnDraw(), made) << "and was made ahead";
    }
    return sc->LoadingPanel->activeSelf();
  }
};

TEST(SceneSwitch, OverVisitsToEveryPlaceThePanelShowsThePictureMadeAheadAndTheCacheKeepsItsBound) {
  auto backend = SdlRenderer::CreateOffscreen(1920, 1080);
  ASSERT_TRUE(backend);
  Visits t(backend.get());
  const size_t bound = SdlRenderer::PictureBoundFor(1920, 1080);
  size_t most = 0;
  // Frames at the pace of the program, the cache looked at after each; a child's time
  // under the panel lets the workers finish what the panel covers.
  auto play = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      t.Frames(1);
      most = std::max(most, backend->cachedBytes());
    }
  };
  play(1);
  for (const std::string& name : t.Places()) {
    SCOPED_TRACE(name);
    const Place* place = t.Find(name)->GetComponent<Place>();
    ASSERT_TRUE(place && place->Door && place->Back);
    // A child takes longer than the worker to reach a door; here the wait stands for that.
    backend->FinishPreparing();
    ASSERT_TRUE(t.TapAndSeeThePanel(*place->Door, backend.get())) << "the door took the tap";
    play(4.5f);
    backend->FinishPreparing();
    play(1);
    ASSERT_FALSE(t.sc->LoadingPanel->activeSelf());
    backend->FinishPreparing();
    ASSERT_TRUE(t.TapAndSeeThePanel(*place->Back, backend.get()))
        << "the back control took the tap";
    play(4.5f);
    backend->FinishPreparing();
    play(1);
    ASSERT_TRUE(t.Find("Run")->activeSelf());
  }
  EXPECT_LE(most, bound);
  EXPECT_GT(most, bound / 2) << "the tour came near enough to the bound to try it";
}

TEST(SceneSwitch, ThePanelsPicturesComeUniformlyOverManySwitches) {
  Visits t;
  Random::Seed(23);
  const Place* home = t.Find("Home")->GetComponent<Place>();
  ASSERT_TRUE(home && home->Door && home->Back);
  constexpr int kShows = 180;
  std::array<int, LoadingAnimation::kPictures> shown{};
  for (int i = 0; i < kShows; ++i) {
    ASSERT_TRUE(t.TapAndSeeThePanel(i % 2 ? *home->Back : *home->Door));
    const int picture = ShownPicture(*t.sc->LoadingPanel);
    ASSERT_GE(picture, 0);
    ++shown[picture];
    t.Seconds(5.2f);
  }
  // Pearson's test against six equal shares: below the 1 % point for five degrees of freedom.
  const double expected = static_cast<double>(kShows) / shown.size();
  double chi2 = 0;
  for (int n : shown) chi2 += (n - expected) * (n - expected) / expected;
  EXPECT_LT(chi2, 15.09) << shown[0] << " " << shown[1] << " " << shown[2] << " " << shown[3] << " "
                         << shown[4] << " " << shown[5];
  for (int n : shown) EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace tt
