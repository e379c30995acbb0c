/*
 * Dresses an animal by switching the display of an armature slot, and now and then makes it leave
 * a dropping. Start builds the skin lookup and finds the armature and the "pos" child, so it has
 * to run before ChangeSkin or DoShit. ChangeSkin hides the object put on and brings back the one
 * it replaces in that slot.
 */
#include "characters/AnimalCloth.h"

#include "core/OrderContrl.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

void SkinDic::Bind(TypeBuilder<SkinDic>& t) {
  t.Field("SkinName", &SkinDic::SkinName).Field("SkinIndex", &SkinDic::SkinIndex);
}

void AnimalCloth::Bind(TypeBuilder<AnimalCloth>& t) {
  t.Field("skinDics", &AnimalCloth::skinDics)
      .Field("MyOrder", &AnimalCloth::MyOrder)
      .Field("Template", &AnimalCloth::Template)
      .Field("sprite", &AnimalCloth::sprite)
      .Field("probability", &AnimalCloth::probability)
      .Method("DoShit", &AnimalCloth::DoShit);
}
TT_REGISTER_COMPONENT(AnimalCloth);

void AnimalCloth::Start() {
  // If a name occurs twice, the later index wins.
  for (const SkinDic& d : skinDics) SkinKey[d.SkinName] = d.SkinIndex;
  UAC = GetComponent<Armature>();
  Pos = node()->Find("pos");
}

bool AnimalCloth::ChangeSkin(const std::string& SkinName, const std::string& SlotName,
                             OrderContrl* order) {
  auto skin = SkinKey.find(SkinName);
  // Refused before anything changes; a missing slot further down is only logged.
  if (skin == SkinKey.end() || !order) return false;
  Slot* slot = UAC ? UAC->GetSlot(SlotName) : nullptr;
  if (slot)
    slot->SetDisplayIndex(skin->second);
  else
    Log::Error(node()->name(), " has no slot ", SlotName);
  Ref<OrderContrl>& worn = IsChange[SlotName];
  // A slot's first use finds an empty entry, and putting the same object on again must not show
  // it.
  if (OrderContrl* old = worn.get(); old && old != order) {
    old->SetActive(true);
    old->SetVessels(true);
  }
  worn = order;
  order->SetParent(node());
  if (Pos) order->SetPosition(Pos->position());
  order->SetActive(false);
  return true;
}

void AnimalCloth::DoShit() {
  // Only a draw of 0 goes on, so a larger probability makes droppings rarer.
  if (Random::Range(0, probability) != 0) return;
  if (!Template || !Pos) {
    Log::Error(node()->name(), " has no dropping template or \"pos\"");
    return;
  }
  Node* root = node()->root();
  Node* dropping = Template(Pos->position(), root->rotation(), root);
  auto* order = dropping ? dropping->GetComponent<OrderContrl>() : nullptr;
  if (!order) {
    Log::Error(node()->name(), ": the dropping template makes no placeable object");
    return;
  }
  if (order->mainRenderer()) order->mainRenderer()->sprite = sprite;
  order->FitBox();
  order->SetVessels(true);
}

}  // namespace tt
