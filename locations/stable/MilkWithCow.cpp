/*
 * Takes a bucket without milk, hides it while an animation plays, then shows it again. ComeIn
 * checks and adopts the bucket, starts the fade of its milk and keeps the running animation in
 * state. Update hands that state to ArmatureUtil, whose callback gives the bucket back and plays
 * the "hd" animation. ChildOrder links the two halves: ComeIn sets it and GiveBucketBack reads it.
 */
#include "locations/stable/MilkWithCow.h"

#include "characters/ArmatureUtil.h"
#include "core/OrderContrl.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

void MilkWithCow::Bind(TypeBuilder<MilkWithCow>& t) {
  t.Inherit<Container>().Field("UAC", &MilkWithCow::UAC);
}
TT_REGISTER_COMPONENT(MilkWithCow);

SpriteRenderer* MilkWithCow::MilkPicture(const Node* bucket) {
  Node* picture = bucket && bucket->childCount() > 0 ? bucket->GetChild(0) : nullptr;
  Node* milk = picture && picture->childCount() > 0 ? picture->GetChild(0) : nullptr;
  return milk ? milk->GetComponent<SpriteRenderer>() : nullptr;
}

void MilkWithCow::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!Announce(orderContrl)) return;
  StepWithCount();
  OrderContrl& o = *orderContrl;
  Node* bucket = o.node();
  // Things without "leglen" in their name are refused without an error; the log is for buckets
  // whose children are set up wrongly.
  const bool named = bucket->name().find("leglen") != std::string::npos;
  SpriteRenderer* milk = named ? MilkPicture(bucket) : nullptr;
  if (named && !milk)
    Log::Error(bucket->Path(),
               ": a milk bucket needs its milk picture (first child of its first child)");
  // Alpha must be exactly 0, so a full bucket (1) or one still fading (say 0.4) is refused. The
  // null test comes first because the next one reads the milk.
  if (!milk || milk->color.a != 0 || !IsAllowType(o.Gettype()) || NowCount >= MaxCount) {
    Refuse(orderContrl);
    return;
  }
  MyAnalytics::LogEvent("马厩挤牛奶");
  ComeInEvents.Invoke();
  ChildOrder = orderContrl;
  o.SetParent(node());
  StepWithCount();
  o.SetLastParent(node());
  o.SetLocalPosition({-0.05f, -0.02f, 0.207f});
  bucket->SetActive(false);
  Tweens::Fade(milk, 1, 0.3f);
  state = UAC ? UAC->animation.Play("hd_jinai") : nullptr;
  // Without its milking animation the cow would keep the bucket hidden for good.
  if (!state) {
    Log::Error(node()->Path(), ": the cow has no milking animation \"hd_jinai\"");
    GiveBucketBack();
  }
}

void MilkWithCow::Update() {
  ArmatureUtil::DragonPlayFinish(state, [this] {
    GiveBucketBack();
    if (UAC) UAC->animation.Play("hd");
  });
}

void MilkWithCow::GiveBucketBack() {
  if (!ChildOrder) return;
  Node* bucket = ChildOrder->node();
  bucket->SetActive(true);
  // This resets the bucket's own picture; the milk lies one level deeper and gets its alpha from
  // the fade in ComeIn.
  if (bucket->childCount() > 0)
    if (auto* picture = bucket->GetChild(0)->GetComponent<SpriteRenderer>())
      picture->color = Color::white();
}

}  // namespace tt
