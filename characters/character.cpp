/*
 * Runs the head sprite and limb tilt of a figure. Awake keeps the head's first sprite as the
 * ordinary face, Start finds the limbs and draws the blink interval, and Update follows the
 * dragging finger and then advances the blink timer. Face changes go through ShowFace, and
 * `isSleep` decides what a return to the ordinary face shows.
 */
#include "characters/character.h"

#include "core/CommonUtil.h"
#include "core/ModelDrag.h"
#include "core/RigNames.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

void character::Bind(TypeBuilder<character>& t) {
  t.Field("smile", &character::smile).Field("eat", &character::eat).Field("blink", &character::blink)
      .Field("isSleep", &character::isSleep)
      .Method("SmileFace", &character::SmileFace).Method("GeneralFace", &character::GeneralFace)
      .Method("Sleep", &character::Sleep).Method("_Awake", &character::_Awake);
}
TT_REGISTER_COMPONENT(character);

namespace {
constexpr float kTiltPerPixel = 0.4f;
// Compared with TouchState, which returns the phase plus one.
constexpr int kTouchEnded = 4;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kEatSeconds = 1.3f;
}  // namespace

void character::Awake() {
  Node* head = node()->Find(rig::kHead);
  Head = head ? head->GetComponent<SpriteRenderer>() : nullptr;
  if (Head) general = Head->sprite;
}

void character::Start() {
  drag = GetComponent<ModelDrag>();
  LeftHand = node()->Find(rig::kLeftArm);
  RightHand = node()->Find(rig::kRightArm);
  LeftLeg = node()->Find(rig::kLeftLeg);
  RightLeg = node()->Find(rig::kRightLeg);
  if (!Head) Log::Error(node()->name(), "找不到头");
  time = static_cast<float>(Random::Range(7, 11));
}

void character::Update() {
  // `isclick` latches the drag, so the finger and its starting position are taken once rather than
  // on each frame.
  if (drag && drag->isClick && !isclick) {
    FingerID = drag->FingerID;
    isclick = true;
    LastPos = CommonUtil::TouchPosition(FingerID);
  }
  if (isclick) {
    NowPos = CommonUtil::TouchPosition(FingerID);
    moveLength = NowPos.x - LastPos.x;
    // Tilt follows the movement since the last frame, not the whole drag: 10 pixels to the right
    // give -4 degrees, and a finger held still gives 0.
    SetLimbAngles(-kTiltPerPixel * moveLength);
    LastPos = NowPos;
  }
  // Checked after the tilt, so on the frame the finger lifts the straight pose wins.
  if (CommonUtil::TouchState(FingerID) == kTouchEnded) {
    SetLimbAngles(0);
    isclick = false;
    FingerID = INT_MIN;
  }
  nowTime += world()->time().deltaTime;
  if (nowTime >= time) {
    BlinKFace();
    // The timer restarts even when BlinKFace declined to blink.
    nowTime = 0;
  }
}

void character::SetLimbAngles(float z) {
  for (const Ref<Node>& limb : {LeftHand, RightHand, LeftLeg, RightLeg})
    if (limb) limb->SetLocalEulerAngles({0, 0, z});
}

void character::ShowFace(const std::shared_ptr<Sprite>& face) {
  if (Head) Head->sprite = face;
}

void character::SmileFace() { ShowFace(smile); }

// Sleep is read when this runs, so a delayed return after eating or blinking keeps the eyes of a
// sleeper closed.
void character::GeneralFace() { ShowFace(isSleep ? blink : general); }

void character::EatFace() {
  ShowFace(eat);
  Invoke("GeneralFace", kEatSeconds, [this] { GeneralFace(); });
}

void character::BlinKFace() {
  // Comparing with `general` keeps a blink from cutting short a smile or a meal.
  if (!Head || Head->sprite != general || isSleep) return;
  ShowFace(blink);
  Invoke("GeneralFace", kBlinkSeconds, [this] { GeneralFace(); });
}

void character::Sleep() {
  ShowFace(blink);
  isSleep = true;
}

void character::_Awake() {
  // Must be cleared first, or GeneralFace would show the closed eyes again.
  isSleep = false;
  GeneralFace();
}

}  // namespace tt
