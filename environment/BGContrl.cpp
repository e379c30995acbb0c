/*
 * Switches the scenery between day and night and dims it to match the lamps. Each flip method
 * first calls Flip, which plays a sound and advances SM_Count, then updates its own sprites
 * through Fade and Show, which read the new phase. Init applies the current phase to all places'
 * sprites without flipping. Lamp switches adjust SceneContrl::NowLuminance, which Gamma turns into
 * the opacity of the Light sprite. Both the count and the luminance are static, so they are shared
 * beyond a single controller.
 */
#include "environment/BGContrl.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "scenes/switching/SceneContrl.h"
#include "services/sound/SoundPool.h"

namespace tt {

void BGContrl::Bind(TypeBuilder<BGContrl>& t) {
  t.Field("SunOrMoonSprites", &BGContrl::SunOrMoonSprites)
      .Field("SunOrMoonSR", &BGContrl::SunOrMoonSR)
      .Field("NightSR", &BGContrl::NightSR)
      .Field("NightCloud", &BGContrl::NightCloud)
      .Field("NightHill", &BGContrl::NightHill)
      .Field("NightCloud2", &BGContrl::NightCloud2)
      .Field("NightHill2", &BGContrl::NightHill2)
      .Field("Night_Windows", &BGContrl::Night_Windows)
      .Field("Light", &BGContrl::Light)
      .Field("Night_1", &BGContrl::Night_1)
      .Field("Night_2", &BGContrl::Night_2)
      .Field("Night_3", &BGContrl::Night_3)
      .Field("SunAndMoon", &BGContrl::SunAndMoon)
      .Field("Sun_Moon", &BGContrl::Sun_Moon)
      .Field("Night_BG", &BGContrl::Night_BG)
      .Field("SunMoon1_mj", &BGContrl::SunMoon1_mj)
      .Field("SunMoon2_mj", &BGContrl::SunMoon2_mj)
      .Field("BG_Night_1", &BGContrl::BG_Night_1)
      .Field("BG_Night_2", &BGContrl::BG_Night_2)
      .Field("DayAndMoon_jt", &BGContrl::DayAndMoon_jt)
      .Field("Night_Windows_jt", &BGContrl::Night_Windows_jt)
      .Field("Night_BG_jt", &BGContrl::Night_BG_jt)
      .Field("SunAndMoon_jys", &BGContrl::SunAndMoon_jys)
      .Field("SunAndMoon_jys2", &BGContrl::SunAndMoon_jys2)
      .Field("BG_Night_jys", &BGContrl::BG_Night_jys)
      .Field("BG_Night_jys2", &BGContrl::BG_Night_jys2)
      .Field("source", &BGContrl::source)
      .Method("DayFollowsNight", &BGContrl::DayFollowsNight)
      .Method("WindowsIsDayOrNight", &BGContrl::WindowsIsDayOrNight)
      .Method("DayAndNight", &BGContrl::DayAndNight)
      .Method("DayAndNightSwitch", &BGContrl::DayAndNightSwitch)
      .Method("DayAndNightSwitch_mj", &BGContrl::DayAndNightSwitch_mj)
      .Method("DayAndNightSwitch_jt", &BGContrl::DayAndNightSwitch_jt)
      .Method("DayAndNightSwitch_jys", &BGContrl::DayAndNightSwitch_jys)
      .Method("LightSwitch_1", &BGContrl::LightSwitch_1)
      .Method("LightSwitch_2", &BGContrl::LightSwitch_2)
      .Method("LightSwitch_3", &BGContrl::LightSwitch_3)
      .Method("LightSwitch_4", &BGContrl::LightSwitch_4)
      .Method("LightSwitch_7", &BGContrl::LightSwitch_7)
      .Method("Gamma", &BGContrl::Gamma)
      .Method("Init", &BGContrl::Init);
}
TT_REGISTER_COMPONENT(BGContrl);

namespace {
constexpr int kDayNightSound = 14;
}  // namespace

int BGContrl::Phase() {
  // C++'s remainder keeps the sign; the count only grows, but stay in 0..1 regardless.
  return ((SM_Count % 2) + 2) % 2;
}

void BGContrl::Start() {
  // BtnCollider is not a bound field, so it is looked up here; Travel copes with it being null.
  if (SunOrMoonSR) BtnCollider = SunOrMoonSR->node()->GetComponent<BoxCollider>();
}

// Must come before any Fade or Show in a flip method, or they would apply the old phase.
void BGContrl::Flip() {
  SoundPool::GetInstance()->PlaySound(kDayNightSound);
  ++SM_Count;
}

// The phase itself is the target opacity: night layers go to 1 at night and to 0 by day. Unset
// sprites are skipped, so callers need no checks.
void BGContrl::Fade(SpriteRenderer* sr, float seconds) const {
  if (sr) Tweens::Fade(sr, static_cast<float>(Phase()), seconds);
}

// Swaps the picture at once, with no tween. If the list has no entry for the phase, the sprite
// stays as it is.
void BGContrl::Show(SpriteRenderer* sr) const {
  if (sr && Phase() < static_cast<int>(SunOrMoonSprites.size()))
    sr->sprite = SunOrMoonSprites[Phase()];
}

// Sends the button out to the left, jumps it to the right and brings it in to its resting place,
// changing its picture between the two legs. The collider is off during the first leg, so a tap
// cannot start a second journey then; it is on again as the way back begins.
void BGContrl::Travel() {
  if (!SunOrMoonSR) return;
  if (BtnCollider) BtnCollider->SetEnabled(false);
  Node* button = SunOrMoonSR->node();
  // The tween lives on the button's node, which may outlive the controller.
  Ref<BGContrl> self(this);
  Ref<Node> moving(button);
  Tweens::LocalMove(button, {-13, 3, 0}, 0.8f).OnComplete([self, moving] {
    // Either object may have been destroyed during the 0.8 seconds, so both are checked before
    // use.
    if (!self || !moving) return;
    moving->SetLocalPosition({14, 4, 0});
    Tweens::LocalMove(moving.get(), {-4.5f, 4, 0}, 1.6f);
    // The phase is read when the first leg ends, not when it started.
    self->Show(self->SunOrMoonSR.get());
    if (self->BtnCollider) self->BtnCollider->SetEnabled(true);
  });
}

void BGContrl::DayFollowsNight() {
  Flip();
  for (SpriteRenderer* sr :
       {NightSR.get(), NightCloud.get(), NightHill.get(), NightCloud2.get(), NightHill2.get()})
    Fade(sr, 2.4f);
  // Must precede Gamma, which reads it: night starts at 0.5, giving Light an opacity of 0.5. This
  // is the one flip that resets the luminance, discarding what lamp switches had added or taken
  // away.
  SceneContrl::NowLuminance = Phase() == 1 ? 0.5f : 1.0f;
  Travel();
  Gamma();
}

void BGContrl::WindowsIsDayOrNight(Node*) {
  Flip();
  Fade(Night_Windows.get(), 2);
  Gamma();
}

void BGContrl::DayAndNight() {
  Flip();
  Fade(Night_1.get(), 0.6f);
  Fade(Night_2.get(), 0.6f);
  Show(Night_3.get());
  Show(SunAndMoon.get());
  Gamma();
}

void BGContrl::DayAndNightSwitch() {
  Flip();
  Fade(Night_BG.get(), 2);
  Show(Sun_Moon.get());
  Gamma();
}

// This flip does not call Gamma, so Light keeps its current opacity.
void BGContrl::DayAndNightSwitch_mj() {
  Flip();
  Show(SunMoon1_mj.get());
  Show(SunMoon2_mj.get());
  Fade(BG_Night_1.get(), 2);
  Fade(BG_Night_2.get(), 2);
}

void BGContrl::DayAndNightSwitch_jt() {
  Flip();
  Fade(Night_Windows_jt.get(), 2);
  Fade(Night_BG_jt.get(), 2);
  Show(DayAndMoon_jt.get());
  Gamma();
}

void BGContrl::DayAndNightSwitch_jys() {
  Flip();
  Show(SunAndMoon_jys.get());
  Show(SunAndMoon_jys2.get());
  Fade(BG_Night_jys.get(), 2);
  Fade(BG_Night_jys2.get(), 2);
}

// The active state is read again after the toggle, so a lamp just lit adds its step and one just
// put out takes it away. At night, lighting a 0.25 lamp from 0.5 gives 0.75, and Gamma then fades
// Light to 0.25. Without a light, the sound and the Gamma call still happen.
void BGContrl::LightSwitch(Node* light, float step) {
  if (source) source->Play();
  if (light) {
    light->SetActive(!light->activeSelf());
    SceneContrl::NowLuminance += light->activeSelf() ? step : -step;
  }
  Gamma();
}

// Each step is roughly 0.5 divided by the number in the method's name, so that many lamps lift the
// night's 0.5 to about 1: four lamps at 0.125 add 0.5.
void BGContrl::LightSwitch_1(Node* light) { LightSwitch(light, 0.5f); }
void BGContrl::LightSwitch_2(Node* light) { LightSwitch(light, 0.25f); }
void BGContrl::LightSwitch_3(Node* light) { LightSwitch(light, 0.167f); }
void BGContrl::LightSwitch_4(Node* light) { LightSwitch(light, 0.125f); }
void BGContrl::LightSwitch_7(Node* light) { LightSwitch(light, 0.072f); }

// By day the target is 0 whatever the luminance, so lamps switched in daylight change NowLuminance
// but show no effect until night.
void BGContrl::Gamma() {
  if (!Light) return;
  float alpha = Phase() == 1 ? 1 - SceneContrl::NowLuminance : 0;
  Tweens::Fade(Light.get(), alpha, 0.5f);
}

// Leaves SM_Count alone and plays no sound, so it can run repeatedly without changing the phase.
// It does not touch Light, whose opacity is left to Gamma.
void BGContrl::Init() {
  for (SpriteRenderer* sr :
       {NightSR.get(), NightCloud.get(), NightHill.get(), NightCloud2.get(), NightHill2.get()})
    Fade(sr, 2.4f);
  Travel();
  Fade(Night_Windows.get(), 2);
  Fade(Night_1.get(), 0.6f);
  Fade(Night_2.get(), 0.6f);
  Show(Night_3.get());
  Show(SunAndMoon.get());
  Fade(Night_BG.get(), 2);
  for (SpriteRenderer* sr : {Sun_Moon.get(), SunMoon1_mj.get(), SunMoon2_mj.get()}) Show(sr);
  Fade(BG_Night_1.get(), 2);
  Fade(BG_Night_2.get(), 2);
  Fade(Night_Windows_jt.get(), 2);
  Fade(Night_BG_jt.get(), 2);
  for (SpriteRenderer* sr : {DayAndMoon_jt.get(), SunAndMoon_jys2.get(), SunAndMoon_jys.get()})
    Show(sr);
  Fade(BG_Night_jys.get(), 2);
  Fade(BG_Night_jys2.get(), 2);
}

}  // namespace tt
