/*
 * Drives a set of independent toys that share one component but keep separate state. Several are
 * toggles: a tap raises a counter and its parity picks the state, odd for on or open and even for
 * off or closed, so with counters starting at 0 the first tap opens. Animations that need a
 * follow-up leave their state in a member, which Update polls until it completes. Start looks up
 * the bowl's parts, without which SavingWater does nothing, and starts the wall clock.
 */
#include "locations/home/HomeOtherEvents.h"

#include "core/ModelDrag.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Device.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "scenes/switching/DayNight.h"
#include "scenes/switching/SceneContrl.h"
#include "services/sound/SoundPool.h"

namespace tt {

void HomeOtherEvents::Bind(TypeBuilder<HomeOtherEvents>& t) {
  t.Field("Antenna", &HomeOtherEvents::Antenna)
      .Field("shi", &HomeOtherEvents::shi)
      .Field("fen", &HomeOtherEvents::fen)
      .Field("LeftDoor", &HomeOtherEvents::LeftDoor)
      .Field("RightDoor", &HomeOtherEvents::RightDoor)
      .Field("UACS_dt", &HomeOtherEvents::UACS_dt)
      .Field("Water", &HomeOtherEvents::Water)
      .Field("Water_pool", &HomeOtherEvents::Water_pool)
      .Field("WaterPoint", &HomeOtherEvents::WaterPoint)
      .Field("Bowl", &HomeOtherEvents::Bowl)
      .Field("Hobbyhorse", &HomeOtherEvents::Hobbyhorse)
      .Field("OpenBx", &HomeOtherEvents::OpenBx)
      .Field("CloseBx", &HomeOtherEvents::CloseBx)
      .Field("source", &HomeOtherEvents::source)
      .Field("UAC_lz", &HomeOtherEvents::UAC_lz)
      .Method("Bx1", &HomeOtherEvents::Bx1)
      .Method("Bx2", &HomeOtherEvents::Bx2)
      .Method("PlayAudioBtn", &HomeOtherEvents::PlayAudioBtn)
      .Method("PlayAudio", &HomeOtherEvents::PlayAudio)
      .Method("FaucetClick", &HomeOtherEvents::FaucetClick)
      .Method("SavingWater", &HomeOtherEvents::SavingWater)
      .Method("Switcher", &HomeOtherEvents::Switcher)
      .Method("Light_lz_Switch", &HomeOtherEvents::Light_lz_Switch)
      .Method("OpenTheDoor", &HomeOtherEvents::OpenTheDoor)
      .Method("PlayDragon", &HomeOtherEvents::PlayDragon)
      .Method("Pizza", &HomeOtherEvents::Pizza)
      .Method("HobbyhorseRotation", &HomeOtherEvents::HobbyhorseRotation)
      .Method("Hobbyhorse_Rotation", &HomeOtherEvents::Hobbyhorse_Rotation)
      .Method("StopHobbyhorseRotation", &HomeOtherEvents::StopHobbyhorseRotation);
}
TT_REGISTER_COMPONENT(HomeOtherEvents);

// The bowl's first child is taken as its water picture. SavingWater is hooked to the bowl's drag
// event, so the bowl is tested against the tap as it is moved.
void HomeOtherEvents::Start() {
  if (Bowl) {
    Node* water = Bowl->childCount() > 0 ? Bowl->GetChild(0) : nullptr;
    WaterOfBowl = water ? water->GetComponent<SpriteRenderer>() : nullptr;
    box = Bowl->GetComponent<BoxCollider>();
    if (auto* drag = Bowl->GetComponent<ModelDrag>())
      drag->DragEvent.AddListener(this, [this] { SavingWater(); });
  }
  StartCoroutine(WallClock());
}

// Sets the hands at once and then every kClockPeriod seconds, so they can lag the device's time by
// up to a minute. With a hand missing it logs which one and ends.
Routine HomeOtherEvents::WallClock() {
  if (!shi || !fen) {
    Log::Error("HomeOtherEvents ", node()->Path(), ": the wall clock has no ",
               shi ? "minute" : "hour", " hand");
    co_return;
  }
  while (true) {
    ShowTime();
    co_await WaitForSeconds(kClockPeriod);
  }
}

void HomeOtherEvents::ShowTime() {
  const Device* device = Device::Current();
  if (!device || !shi || !fen) return;
  const DateTime now = device->LocalNow();
  // The minutes carry the hour hand between the marks: 15:30 gives 15.5, then 3.5, and so -105
  // degrees, with the minute hand at -180. Exactly 12:00 stays 12 and gives a full turn, which
  // looks the same as 0.
  float h = now.hour + now.minute / 60.0f;
  if (h > 12) h -= 12;
  // Negative about z turns clockwise as the viewer sees it.
  shi->SetEulerAngles({0, 0, -360 * h / 12});
  fen->SetEulerAngles({0, 0, -360 * now.minute / 60.0f});
}

void HomeOtherEvents::Update() {
  // Dropping the state after the follow-up starts keeps dj_hd from being started again on the next
  // frame.
  if (State && State->isCompleted()) {
    if (UAC_lz) UAC_lz->animation.Play("dj_hd");
    State.reset();
  }
  if (UACS_State1 && UACS_State1->isCompleted()) NextPicture();
}

void HomeOtherEvents::Light_lz_Switch() {
  ++count_lz;
  Log::Debug(count_lz);
  // Odd switches darken the room, even ones brighten it back.
  if (count_lz % 2 == 1) {
    if (UAC_lz) UAC_lz->animation.Play("hd");
    // NowLuminance is static and other scene code changes it too, so it is moved by a step and not
    // set. The even switch adds the same step back, so two switches cancel out.
    SceneContrl::NowLuminance -= kLightStep;
  } else {
    if (UAC_lz) State = UAC_lz->animation.Play("dj");
    SceneContrl::NowLuminance += kLightStep;
  }
  // Looked up on first use and then kept. Gamma comes last, after NowLuminance has its new value.
  if (!bGContrl)
    if (SceneContrl* sc = SceneContrl::Find()) bGContrl = sc->BG_contrl;
  if (bGContrl) bGContrl->Gamma();
}

// Expects the count after the tap has been added: 1 plays the opening sound, 2 the closing one.
void HomeOtherEvents::PlayOpenOrClose(int clicks) {
  AudioSource* a = (clicks % 2 == 1 ? OpenBx : CloseBx).get();
  if (a) a->Play();
}

void HomeOtherEvents::Bx1() { PlayOpenOrClose(++bx1); }
void HomeOtherEvents::Bx2() { PlayOpenOrClose(++bx2); }

void HomeOtherEvents::PlayAudioBtn() { SoundPool::GetInstance()->PlaySound(Random::Range(15, 19)); }

void HomeOtherEvents::PlayAudio(Node* audio) {
  AudioSource* a = audio ? audio->GetComponent<AudioSource>() : nullptr;
  if (!a) {
    Log::Error("HomeOtherEvents ", node()->Path(), ": PlayAudio needs a node with a sound");
    return;
  }
  if (a->isPlaying())
    a->Pause();
  else
    a->Play();
}

void HomeOtherEvents::FaucetClick() {
  ++ClickCount_Water;
  // The parity is itself the target scale: the first tap gives 1 and the water runs, the second
  // gives 0 and it shrinks away.
  const float height = static_cast<float>(ClickCount_Water % 2);
  // A quick second tap would otherwise leave two tweens pulling the same scale in opposite
  // directions.
  waterTween_.Kill();
  poolTween_.Kill();
  if (Water) waterTween_ = Tweens::ScaleY(Water.get(), height, 0.5f);
  if (Water_pool) poolTween_ = Tweens::ScaleY(Water_pool.get(), height, 1);
}

// Fills the bowl only while the tap runs, the bowl's top is below WaterPoint and the point's x
// lies within the bowl's width. With a bowl from x 2 to 4 and its top at 1, a point at (3, 2)
// fills it and one at (5, 2) does not.
void HomeOtherEvents::SavingWater() {
  if (ClickCount_Water % 2 != 1 || !box || !WaterPoint || !WaterOfBowl) return;
  const Bounds b = box->bounds();
  const Vec3 p = WaterPoint->position();
  if (b.max().y < p.y && p.x >= b.min().x && p.x <= b.max().x)
    Tweens::Fade(WaterOfBowl.get(), 1, 1);
}

void HomeOtherEvents::Switcher() {
  ++spritesCount;
  if (Antenna) Tweens::Rotate(Antenna.get(), {0, 0, spritesCount % 2 == 1 ? 35.0f : 0.0f}, 0.5f);
}

void HomeOtherEvents::OpenTheDoor() {
  ++DoorClickCount;
  // The leaves part when opening: the left goes from 15.37 to 11.72 and the right from 19.32 to
  // 23.
  const bool open = DoorClickCount % 2 == 1;
  if (LeftDoor) Tweens::LocalMoveX(LeftDoor.get(), open ? 11.72f : 15.37f, 0.7f);
  if (RightDoor) Tweens::LocalMoveX(RightDoor.get(), open ? 23.0f : 19.32f, 0.7f);
}

void HomeOtherEvents::PlayDragon() {
  // A held state means a picture is still playing, so taps are ignored until NextPicture clears
  // it. The empty test also keeps the modulo below from dividing by zero.
  if (UACS_State1 || UACS_dt.empty()) return;
  Armature* picture = UACS_dt[UACS_index % UACS_dt.size()].get();
  if (!picture) return;
  UACS_State1 = picture->animation.Play("dj");
  // Update waits for this animation to complete, so it is limited to one play.
  if (UACS_State1) UACS_State1->playTimes = 1;
}

// Hides the finished picture and shows the next, wrapping at the end: with three pictures, index 2
// becomes 3, and 3 % 3 shows the first again. Clearing the state last lets PlayDragon accept taps
// again.
void HomeOtherEvents::NextPicture() {
  const size_t n = UACS_dt.size();
  if (Armature* now = UACS_dt[UACS_index % n].get()) now->node()->SetActive(false);
  ++UACS_index;
  if (Armature* next = UACS_dt[UACS_index % n].get()) {
    next->node()->SetActive(true);
    next->animation.Play("dj_1", 1);
  }
  UACS_State1.reset();
}

void HomeOtherEvents::Pizza(Node* pizza) {
  if (!pizza || pizza->childCount() < 4) {
    Log::Error("HomeOtherEvents ", node()->Path(), ": a pizza needs four stages");
    return;
  }
  // The later stage is tested first so that one tap makes one step. Starting with only child 0
  // active, the first tap shows children 1 and 2, and the second swaps child 2 for child 3. In the
  // other order the first tap would run both steps.
  if (pizza->GetChild(2)->activeSelf()) {
    pizza->GetChild(2)->SetActive(false);
    pizza->GetChild(3)->SetActive(true);
  }
  if (pizza->GetChild(0)->activeSelf()) {
    pizza->GetChild(0)->SetActive(false);
    pizza->GetChild(1)->SetActive(true);
    pizza->GetChild(2)->SetActive(true);
  }
}

void HomeOtherEvents::HobbyhorseRotation() {
  if (source) source->Play();
  // After the first lean has started the endless swing, later calls resume that tween from where
  // it was paused.
  if (tweener_mm1) {
    tweener_mm1.Play();
    return;
  }
  if (!Hobbyhorse) return;
  Ref<HomeOtherEvents> self = this;
  Tweens::Rotate(Hobbyhorse.get(), {0, 0, -15}, 1).OnComplete([self] {
    if (!self || !self->Hobbyhorse) return;
    self->tweener_mm1 =
        Tweens::Rotate(self->Hobbyhorse.get(), {0, 0, 15}, 1).SetLoops(-1, LoopType::Yoyo);
  });
}

// The swing that ends by itself: 1 s to -15, three 1 s passes that finish at 15, then 1 s back to
// upright. The sound pauses after the passes, about 4 s in.
void HomeOtherEvents::Hobbyhorse_Rotation() {
  if (source) source->Play();
  if (!Hobbyhorse) return;
  Ref<HomeOtherEvents> self = this;
  Tweens::Rotate(Hobbyhorse.get(), {0, 0, -15}, 1).OnComplete([self] {
    if (!self || !self->Hobbyhorse) return;
    Tweens::Rotate(self->Hobbyhorse.get(), {0, 0, 15}, 1)
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete([self] {
          if (!self) return;
          if (self->source) self->source->Pause();
          if (self->Hobbyhorse) Tweens::Rotate(self->Hobbyhorse.get(), {0, 0, 0}, 1);
        });
  });
}

void HomeOtherEvents::StopHobbyhorseRotation() {
  if (source) source->Pause();
  // Paused and not killed, so HobbyhorseRotation can pick the swing up again.
  tweener_mm1.Pause();
}

}  // namespace tt
