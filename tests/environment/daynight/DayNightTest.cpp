#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "environment/BGContrl.h"
#include "services/sound/SoundPool.h"
#include "tests/scenes/TownScene.h"

namespace tt {
namespace {

struct DayNightTown : test::TownScene {
  BGContrl* bg = camera->GetComponent<BGContrl>();
  float Alpha(Ref<SpriteRenderer>& sr) const { return sr->color.a; }
  const std::string& Shown(Ref<SpriteRenderer>& sr) const { return sr->sprite->name; }
};

TEST(DayNight, NightSetInTheStableShowsOnTheStreetOnceThePanelEnds) {
  DayNightTown t;
  ASSERT_TRUE(t.bg);
  t.sc->ToScene("Mews");
  t.Seconds(6);
  t.bg->DayAndNightSwitch_mj();
  EXPECT_EQ(BGContrl::Phase(), 1);
  EXPECT_EQ(t.Shown(t.bg->SunMoon1_mj), "common/moon");
  t.Seconds(2.1f);
  EXPECT_NEAR(t.Alpha(t.bg->BG_Night_1), 1, 1e-3f);
  // The stable's flip leaves the darkening alone until the next Gamma.
  EXPECT_NEAR(t.Alpha(t.bg->Light), 0, 1e-3f);

  t.sc->BackScene("Mews");
  t.Seconds(4.5f);
  EXPECT_NEAR(t.Alpha(t.bg->NightSR), 0, 1e-3f);  // still under the panel
  t.Seconds(1 + 2.5f);
  EXPECT_NEAR(t.Alpha(t.bg->NightSR), 1, 1e-3f);
  EXPECT_NEAR(t.Alpha(t.bg->NightCloud), 1, 1e-3f);
  EXPECT_EQ(t.Shown(t.bg->SunOrMoonSR), "common/moon");
  // Every place's artwork follows, including places not in view.
  EXPECT_NEAR(t.Alpha(t.bg->Night_BG_jt), 1, 1e-3f);
  EXPECT_EQ(t.Shown(t.bg->DayAndMoon_jt), "common/moon");
  EXPECT_EQ(t.Errors(), 0);
}

// The florist's flip is its shop window: a tap on it turns the shop to night, the phase
// that every place shares, and a second tap brings the day back.
TEST(DayNight, ATapOnTheFloristsWindowTurnsTheShopToNightAndTheStreetFollows) {
  DayNightTown t;
  t.sc->ToScene("Florist");
  t.Seconds(6);
  Node* shopWindow = t.Find("Florist/Window");
  ASSERT_NE(shopWindow, nullptr);
  const Vec3 window = shopWindow->position();
  t.Tap(window);
  EXPECT_EQ(BGContrl::Phase(), 1);
  t.Seconds(2.1f);
  ASSERT_TRUE(t.bg->Night_Windows);
  EXPECT_EQ(t.bg->Night_Windows->node(), t.Find("Florist/night"));
  EXPECT_NEAR(t.Alpha(t.bg->Night_Windows), 1, 1e-3f);
  EXPECT_NEAR(t.Alpha(t.bg->Light), 1 - SceneContrl::NowLuminance, 1e-3f);

  t.sc->BackScene("Florist");
  t.Seconds(5 + 2.5f);
  EXPECT_NEAR(t.Alpha(t.bg->NightSR), 1, 1e-3f);
  EXPECT_EQ(t.Shown(t.bg->SunOrMoonSR), "common/moon");

  t.sc->ToScene("Florist");
  t.Seconds(6);
  EXPECT_NEAR(t.Alpha(t.bg->Night_Windows), 1, 1e-3f);
  t.Tap(window);
  t.Seconds(2.1f);
  EXPECT_EQ(BGContrl::Phase(), 0);
  EXPECT_NEAR(t.Alpha(t.bg->Night_Windows), 0, 1e-3f);
  EXPECT_EQ(t.Errors(), 0);
}

// The street's drifting clouds belong to its sky: the night darkens them as much as it
// darkens the sky around them.
TEST(DayNight, TheStreetsCloudsDarkenWithTheNightSky) {
  DayNightTown t;
  auto backend = SdlRenderer::CreateOffscreen(480, 270);
  ASSERT_TRUE(backend);
  RenderService& render = t.w.Get<RenderService>();
  render.SetBackend(backend.get());
  // What is drawn at a screen point (the picture is a quarter of the screen), if in view.
  auto brightness = [&](Vec2 screen) -> std::optional<float> {
    Vec2 at = screen / 4;
    if (at.x < 10 || at.x > 470 || at.y < 10 || at.y > 260) return std::nullopt;
    PixelImage image;
    EXPECT_TRUE(backend->ReadPixels(image));
    Color c = image.At(static_cast<int>(at.x), 270 - static_cast<int>(at.y));
    return c.r + c.g + c.b;
  };
  Node* clouds = t.Find("Run/clouds");
  ASSERT_NE(clouds, nullptr);
  auto cloud = [&](int i) { return brightness(t.ScreenPoint(clouds->GetChild(i)->position())); };
  const Vec2 sky{960, 1020};  // the top of the view
  t.Frames(1);
  std::vector<std::optional<float>> day;
  for (int i = 0; i < clouds->childCount(); ++i) day.push_back(cloud(i));
  const float skyByDay = brightness(sky).value_or(0);
  t.bg->DayFollowsNight();
  t.Seconds(2.6f);
  ASSERT_GT(skyByDay, 0);
  const float skyDarkens = brightness(sky).value_or(0) / skyByDay;
  int seen = 0;
  for (int i = 0; i < clouds->childCount(); ++i) {
    std::optional<float> night = cloud(i);
    if (!day[i] || !night) continue;
    ++seen;
    EXPECT_LT(*night / *day[i], skyDarkens + 0.1f) << "cloud " << i << " stays light at night";
  }
  EXPECT_GT(seen, 0) << "no cloud in view";
  render.SetBackend(nullptr);
}

TEST(DayNight, TheStreetsFlipDimsTheViewAtNightAndClearsItByDay) {
  DayNightTown t;
  t.bg->DayFollowsNight();
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 0.5f);
  t.Seconds(0.6f);
  EXPECT_NEAR(t.Alpha(t.bg->Light), 0.5f, 1e-3f);
  // The button leaves, comes back as a moon and can be tapped once it starts to enter.
  EXPECT_FALSE(t.bg->BtnCollider->enabled());
  t.Seconds(0.4f);
  EXPECT_TRUE(t.bg->BtnCollider->enabled());
  EXPECT_EQ(t.Shown(t.bg->SunOrMoonSR), "common/moon");
  t.Seconds(2);
  t.bg->DayFollowsNight();
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 1);
  t.Seconds(0.6f);
  EXPECT_NEAR(t.Alpha(t.bg->Light), 0, 1e-3f);
}

TEST(DayNight, ALampChangesTheLuminanceByDayButTheDarkeningShowsOnlyAtNight) {
  DayNightTown t;
  t.sc->ToScene("Home");
  t.Seconds(6);
  Node* glow = t.Find("Home/lamp/glow");
  // A tap on the lamp switches it off.
  t.Tap(t.Find("Home/lamp")->position() + Vec3{0, 1.5f, 0});
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 0.75f);
  t.Seconds(0.6f);
  EXPECT_NEAR(t.Alpha(t.bg->Light), 0, 1e-3f);
  t.bg->DayAndNightSwitch_jt();
  t.Seconds(0.6f);
  EXPECT_NEAR(t.Alpha(t.bg->Light), 0.25f, 1e-3f);
  // Unclamped: two more switches on and off take it past the ends.
  t.bg->LightSwitch_1(glow);
  t.bg->LightSwitch_1(glow);
  t.bg->LightSwitch_1(glow);
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 1.25f);
  t.Seconds(0.6f);
  EXPECT_NEAR(t.Alpha(t.bg->Light), -0.25f, 1e-3f);
}

TEST(DayNight, EveryOperationSkipsArtworkThePlaceDoesNotHave) {
  LogCapture log;
  World w;
  w.MakeCurrent();
  BGContrl::SM_Count = 0;
  for (int i = 0; i < 22; ++i)  // the numbered sounds, 14 among them
    SoundPool::GetInstance()->AddSound(AudioClip::CreateSilent("n" + std::to_string(i), 1));
  auto* bg = w.CreateNode("Main Camera")->AddComponent<BGContrl>();
  test::StepFrames(w, 1);
  bg->DayFollowsNight();
  bg->WindowsIsDayOrNight(nullptr);
  bg->DayAndNight();
  bg->DayAndNightSwitch();
  bg->DayAndNightSwitch_mj();
  bg->DayAndNightSwitch_jt();
  bg->DayAndNightSwitch_jys();
  bg->LightSwitch_7(nullptr);
  bg->Init();
  test::StepFrames(w, 200);
  EXPECT_EQ(BGContrl::SM_Count, 7);
  EXPECT_EQ(BGContrl::Phase(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace tt
