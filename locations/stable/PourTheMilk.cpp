/*
 * Turns a full bucket held near a point into a product that slides out and can be placed after a
 * delay. PourMilk judges the bucket it is offered, Pour makes the product and starts the tweens,
 * and Deliver finishes the job. The field milk holds the product and also marks the station as
 * busy: Pour sets it and Deliver clears it, so one product is under way at a time.
 */
#include "locations/stable/PourTheMilk.h"

#include "core/OrderContrl.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "locations/stable/MilkWithCow.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

void PourTheMilk::Bind(TypeBuilder<PourTheMilk>& t) {
  t.Field("Template", &PourTheMilk::Template).Field("TemplateSpr", &PourTheMilk::TemplateSpr);
}
TT_REGISTER_COMPONENT(PourTheMilk);

void PourTheMilk::Start() {
  pos = node()->Find("pos");
  tweenAnimation = GetComponent<TweenAnimation>();
  source = GetComponent<AudioSource>();
  if (!pos) Log::Error(node()->Path(), ": the pouring station has no point \"pos\"");
}

void PourTheMilk::OnEnable() {
  // A product still held here means Deliver never reached its end. The wait starts again at the
  // full kDelivery.
  if (milk) StartCoroutine(Deliver());
}

void PourTheMilk::PourMilk(OrderContrl* order) {
  if (!order || !pos) return;
  Node* bucket = order->node();
  SpriteRenderer* milkPicture = MilkWithCow::MilkPicture(bucket);
  if (!milkPicture) return;
  Vec3 at = bucket->position(), point = pos->position();
  // Depth is ignored and the reach is exclusive: a bucket 1.2 across and 1.6 above the point is
  // exactly 2.0 away and does not pour. Alpha must be exactly 1, so a bucket whose milk is still
  // fading does not count as full.
  const bool due =
      Vec2::Distance(at.xy(), point.xy()) < kReach && milkPicture->color.a == 1 && at.y >= point.y;
  if (due) {
    if (!milk) Pour(*order);
    return;
  }
  Tweens::Rotate(bucket->GetChild(0), Vec3::zero(), 0.3f, RotateMode::Fast);
}

void PourTheMilk::Pour(OrderContrl& bucket) {
  Node* product = Template ? Template(node()->position(), node()->rotation(), node()) : nullptr;
  OrderContrl* made = product ? product->GetComponent<OrderContrl>() : nullptr;
  if (!made) {
    // Checked before the bucket empties, so bad content never costs the child its milk.
    Log::Error(node()->Path(), ": the milk product template makes no placeable object");
    return;
  }
  MyAnalytics::LogEvent("马厩生成牛奶");
  if (source) source->Play();
  Node* picture = bucket.node()->GetChild(0);
  Tweens::Rotate(picture, {0, 0, 125}, 0.3f, RotateMode::Fast);
  // From here until Deliver ends, PourMilk starts no second pour.
  milk = made;
  if (TemplateSpr && made->mainRenderer()) {
    made->mainRenderer()->sprite = TemplateSpr;
    made->FitBox();
  }
  product->SetLocalPosition({0, -0.2642815f, 0});
  Tweens::LocalMoveX(product, 3.5f, 1.5f).OnComplete([this] {
    if (tweenAnimation) tweenAnimation->Pause();
  });
  // The collider stays off during the slide; Deliver switches it on again.
  if (made->boxCollider()) made->boxCollider()->SetEnabled(false);
  Tweens::Fade(MilkWithCow::MilkPicture(bucket.node()), 0, 0.6f);
  if (tweenAnimation) tweenAnimation->Play();
  StartCoroutine(Deliver());
}

Routine PourTheMilk::Deliver() {
  // The 1.6 s wait outlasts the 1.5 s slide, so the product has come to rest before it is given
  // its vessels.
  co_await WaitForSeconds(kDelivery);
  if (milk) {
    if (milk->boxCollider()) milk->boxCollider()->SetEnabled(true);
    milk->SetVessels();
  }
  milk = nullptr;
}

}  // namespace tt
