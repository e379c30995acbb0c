/*
 * Plays a sheep's idle and click animations and gives up its wool one tuft at a time. FallWool
 * lowers Count and sets IsBald at zero, and _Reset puts both back. Animation names are picked from
 * IsBald at the moment of playing, so the flag has to change before PlayIdle is called.
 */
#include "locations/barn/Sheep.h"

#include "characters/ArmatureUtil.h"
#include "engine/content/NodeTemplateCodec.h"
#include "core/OrderContrl.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void Sheep::Bind(TypeBuilder<Sheep>& t) {
  t.Field("Count", &Sheep::Count)
      .Field("Template", &Sheep::Template)
      .Method("OnClick", &Sheep::OnClick)
      .Method("_Reset", &Sheep::_Reset);
}
TT_REGISTER_COMPONENT(Sheep);

void Sheep::Start() {
  Myself = GetComponent<OrderContrl>();
  UAC = GetComponent<Armature>();
  if (!UAC) Log::Error(node()->Path(), ": a sheep needs its armature");
  else
    for (const char* name : {"hd", "dj", "timao_hd", "timao_dj"})
      if (!UAC->animation.HasAnimation(name))
        Log::Error(node()->Path(), ": the sheep's armature has no wool stage \"", name, "\"");
}

void Sheep::OnClick() {
  // While state_dj is held, further clicks are ignored, so the reaction is not restarted halfway.
  if (state_dj || !UAC) return;
  state_dj = UAC->animation.Play(IsBald ? "timao_dj" : "dj");
}

void Sheep::Update() { ArmatureUtil::DragonPlayFinish(state_dj, [this] { PlayIdle(); }); }

void Sheep::PlayIdle() {
  if (UAC) UAC->animation.Play(IsBald ? "timao_hd" : "hd");
}

void Sheep::_Reset() {
  IsBald = false;
  Count = kTufts;
  PlayIdle();
}

void Sheep::FallWool(float x, float y) {
  if (Count <= 0) return;
  // From a full 3, three calls leave 2, 1 and 0, and the third makes the sheep bald. The count
  // drops before the tuft is made, so a template that yields nothing still uses one up.
  Count -= 1;
  Node* root = node()->root();
  Node* tuft = Template ? Template({x, y, 0}, root->rotation(), root) : nullptr;
  auto* order = tuft ? tuft->GetComponent<OrderContrl>() : nullptr;
  if (order) order->SetVessels();
  else Log::Error(node()->Path(), ": the sheep's wool template makes no placeable tuft");
  if (Count == 0) {
    IsBald = true;
    PlayIdle();
  }
}

}  // namespace tt
