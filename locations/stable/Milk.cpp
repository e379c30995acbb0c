#include "locations/stable/Milk.h"

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/tween/Tweens.h"
#include "locations/stable/PourTheMilk.h"

namespace tt {

void Milk::Bind(TypeBuilder<Milk>& t) { t.Field("pourmilk", &Milk::pourmilk); }
TT_REGISTER_COMPONENT(Milk);

void Milk::Start() {
  Myself = GetComponent<OrderContrl>();
  if (!pourmilk)
    if (Node* station = node()->root()->Find("majiu_wu_16"))
      pourmilk = station->GetComponent<PourTheMilk>();
  auto* drag = GetComponent<ModelDrag>();
  if (!Myself || !drag) {
    Log::Error(node()->Path(), ": a milk bucket needs OrderContrl and ModelDrag");
    return;
  }
  if (!pourmilk)
    Log::Error(node()->Path(), ": no pouring station \"majiu_wu_16\" under ",
               node()->root()->name());
  // The drag reports a move before it carries the bucket there: judged then, a quick swipe
  // that stops above the point would be judged where it started.
  drag->DragEvent.AddListener(this, [this] { moved = true; });
  drag->OverEvent.AddListener(this, [this] {
    if (node()->childCount() > 0)
      Tweens::Rotate(node()->GetChild(0), Vec3::zero(), 0.3f, RotateMode::Fast);
  });
}

void Milk::LateUpdate() {
  if (!moved) return;
  moved = false;
  if (pourmilk && Myself) pourmilk->PourMilk(Myself.get());
}

}  // namespace tt
