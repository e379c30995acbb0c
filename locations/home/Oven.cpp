/*
 * Bakes food in a container whose door toggles on taps. ComeIn admits food only through an open
 * door, and the tap that shuts it calls RedBtn, which lights the fire, adds a child named steam to
 * the food and fills the progress bar before FinishBaking runs. The steam doubles as the mark of
 * baked food, so shutting the door on it again adds no second steam.
 */
#include "locations/home/Oven.h"

#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Oven::Bind(TypeBuilder<Oven>& t) {
  t.Inherit<Container>()
      .Field("Open_Door", &Oven::Open_Door)
      .Field("Close_Door", &Oven::Close_Door)
      .Field("Fire", &Oven::Fire)
      .Field("Template", &Oven::Template)
      .Field("progress_bar", &Oven::progress_bar)
      .Method("OnClick", &Oven::OnClick)
      .Method("RedBtn", &Oven::RedBtn);
}
TT_REGISTER_COMPONENT(Oven);

bool Oven::DoorOpen() const { return Open_Door && Open_Door->activeSelf(); }

void Oven::OnClick() {
  ++Count;
  const bool open = Count % 2 == 1;
  if (Close_Door) Close_Door->SetActive(!open);
  if (Open_Door) Open_Door->SetActive(open);
  if (!open) RedBtn();
}

void Oven::RedBtn() {
  StepWithCount();
  if (node()->childCount() != 1) return;
  if (Fire) Fire->SetActive(true);
  if (!ChildOrder || ChildOrder->node()->Find("steam")) return;
  if (!Template) {
    Log::Error("Oven ", node()->Path(), ": no steam template, nothing is baked");
    return;
  }
  Node* steam = Template(ChildOrder->position(), Quat(), ChildOrder->node());
  if (!steam) return;
  steam->SetName("steam");
  // The bake keeps its own references, because ComeOut clears ChildOrder if the food is taken out
  // before the bar is full, and FinishBaking still has to reach the food it began with.
  Ref<OrderContrl> baked = ChildOrder;
  Ref<Node> steamRef = steam;
  // Without a bar there is nothing to time the bake, so it finishes at once.
  if (!progress_bar) {
    FinishBaking(baked, steamRef);
    return;
  }
  progress_bar->SetLocalScale({0, 1, 1});
  Ref<Oven> self = this;
  Tweens::Scale(progress_bar.get(), Vec3{1, 1, 1}, kBakeSeconds)
      .OnComplete([self, baked, steamRef] {
        if (self) self->FinishBaking(baked, steamRef);
      });
}

void Oven::FinishBaking(Ref<OrderContrl> baked, Ref<Node> steam) {
  if (Fire) Fire->SetActive(false);
  if (steam) steam->SetLocalPosition(Vec3::zero());
  if (!baked) return;
  // The baked thing and its steam sort as one picture wherever it is carried.
  baked->SortAsOnePicture();
}

void Oven::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!orderContrl) {
    Container::ComeIn(LastParent, orderContrl);
    return;
  }
  // Drinks are told by "yinliao" in the node's name. They, and anything arriving at a shut door,
  // return before Container::ComeIn is reached.
  const bool drink = orderContrl->node()->name().find("yinliao") != std::string::npos;
  if (drink || !DoorOpen()) {
    orderContrl->SetLastParent(node());
    orderContrl->SetVessels(false);
    return;
  }
  Container::ComeIn(LastParent, orderContrl);
  if (ChildOrder && ChildOrder->mainRenderer())
    ChildOrder->mainRenderer()->maskInteraction = MaskInteraction::VisibleOutsideMask;
}

void Oven::ComeOut() {
  ChildOrder = nullptr;
  Container::ComeOut();
}

}  // namespace tt
