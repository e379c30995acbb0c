/*
 * Watches two holders and runs a surprise while both hold exactly one child. Update calls ComeIn,
 * which compares the holders with the Comein flag, so the opening and closing sequences run once
 * per change and not on every frame. Opening swaps the music, lowers the light and dims the scene;
 * closing swaps the music back, then raises the light and the brightness after an animation. The
 * door and UAC_hehua also toggle on their own, and the surprise plays UAC_hehua through the same
 * two states that Update polls.
 */
#include "locations/stable/MewsOtherEvents.h"

#include "characters/ArmatureUtil.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "scenes/switching/DayNight.h"
#include "scenes/switching/SceneContrl.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

namespace {
constexpr float kLightDown = 2.1f;
constexpr float kLightUp = 5;
constexpr float kDoorTime = 0.7f;

// A missing holder, an empty one and one with two children all count as not filled.
bool HoldsOne(const Ref<Node>& holder) { return holder && holder->childCount() == 1; }
}  // namespace

void MewsOtherEvents::Bind(TypeBuilder<MewsOtherEvents>& t) {
  t.Field("wg_box", &MewsOtherEvents::wg_box)
      .Field("qw_box", &MewsOtherEvents::qw_box)
      .Field("SlotArmatures", &MewsOtherEvents::SlotArmatures)
      .Field("Light", &MewsOtherEvents::Light)
      .Field("UAC_hehua", &MewsOtherEvents::UAC_hehua)
      .Field("Door_1", &MewsOtherEvents::Door_1)
      .Field("Door_2", &MewsOtherEvents::Door_2)
      .Field("BGContrl", &MewsOtherEvents::BGContrl)
      .Field("BGM1", &MewsOtherEvents::BGM1)
      .Field("BGM2", &MewsOtherEvents::BGM2)
      .Method("OpenTheDoor", &MewsOtherEvents::OpenTheDoor)
      .Method("OpenHe", &MewsOtherEvents::OpenHe);
}
TT_REGISTER_COMPONENT(MewsOtherEvents);

void MewsOtherEvents::Start() {
  // The controller lives on the town's camera, outside the stable's own prefab.
  if (!BGContrl) BGContrl = world()->FindObjectOfType<DayNight>(true);
  UAC = Light ? Light->GetComponent<Armature>() : nullptr;
  if (!UAC) Log::Error(node()->Path(), ": the surprise light has no armature");
  if (!wg_box || !qw_box)
    Log::Error(node()->Path(), ": the surprise needs its two holders wg_box and qw_box");
}

void MewsOtherEvents::OpenTheDoor() {
  ClickDoorCount += 1;
  const bool open = ClickDoorCount % 2 == 1;
  if (Door_1) Tweens::LocalMoveX(Door_1.get(), open ? -24.1f : -21.21411f, kDoorTime);
  if (Door_2) Tweens::LocalMoveX(Door_2.get(), open ? -15 : -18.13f, kDoorTime);
}

void MewsOtherEvents::OpenHe() {
  if (!UAC_hehua) return;
  // Odd calls open and even ones close. Update follows the finished animation with dj_hd or hd.
  count_hh += 1;
  UAC_hehua->animation.Stop();
  if (count_hh % 2 == 1)
    State_h1 = UAC_hehua->animation.Play("dj_kai", 1);
  else
    State_h2 = UAC_hehua->animation.Play("dj_he", 1);
}

void MewsOtherEvents::Update() {
  ComeIn();
  if (State_h1 && State_h1->isCompleted()) {
    if (UAC_hehua) UAC_hehua->animation.Play("dj_hd");
    State_h1 = nullptr;
  }
  if (State_h2 && State_h2->isCompleted()) {
    if (UAC_hehua) UAC_hehua->animation.Play("hd");
    State_h2 = nullptr;
  }
}

// The surprise passes 0 when it begins and 1 when it ends. Empty entries and armatures without the
// slot are skipped.
void MewsOtherEvents::ShowSunglasses(int display) {
  for (const auto& a : SlotArmatures)
    if (Slot* s = a ? a->GetSlot("mojing") : nullptr) s->SetDisplayIndex(display);
}

// Moves the shared brightness by a difference, so changes made elsewhere are kept, and calls Gamma
// only after the new value is in place.
void MewsOtherEvents::ChangeLuminance(float by) {
  SceneContrl::NowLuminance += by;
  if (BGContrl) BGContrl->Gamma();
}

void MewsOtherEvents::ComeIn() {
  const bool filled = HoldsOne(wg_box) && HoldsOne(qw_box);
  if (filled && !Comein) {
    MyAnalytics::LogEvent("马厩彩蛋");
    if (BGM2) BGM2->Play();
    if (BGM1) BGM1->Pause();
    ShowSunglasses(0);
    // The dimming waits in the callback until the light has come down, 1 s after the holders are
    // filled.
    if (Light)
      Tweens::LocalMoveY(Light.get(), kLightDown, 1).OnComplete([this] {
        if (UAC) UAC->animation.Play("hd");
        ChangeLuminance(-kDim);
      });
    if (UAC_hehua) State_h1 = UAC_hehua->animation.Play("dj_kai", 1);
    Comein = true;
  } else if (!filled && Comein) {
    ShowSunglasses(1);
    if (BGM2) BGM2->Pause();
    if (BGM1) BGM1->Play();
    if (UAC_hehua) State_h2 = UAC_hehua->animation.Play("dj_he", 1);
    // Kept in a member because the light and the brightness return only after this animation, some
    // frames later.
    state = UAC ? UAC->animation.Play("jieshu") : nullptr;
    Comein = false;
  }
  // Outside the branches above, so it is reached on every frame and not just on the one where the
  // holders change.
  ArmatureUtil::DragonPlayFinish(state, [this] {
    if (Light) Tweens::LocalMoveY(Light.get(), kLightUp, 1);
    ChangeLuminance(kDim);
  });
}

}  // namespace tt
