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
    if (Node* station = node()->root()->Find("majiu_wu_16")) pourmilk = station->GetComponent<PourTheMilk>();
  auto* drag = GetComponent<ModelDrag>();
  if (!Myself || !drag) {
    Log::Error(node()->Path(), ": a milk bucket needs OrderContrl and ModelDrag");
    return;
  }
  if (!pourmilk) Log::Error(node()->Path(), ": no pouring station \"majiu_wu_16\" under ", node()->root()->name());
  drag->DragEvent.AddListener(this, [this] {
    if (pourmilk && Myself) pourmilk->PourMilk(Myself.get());
  });
  drag->OverEvent.AddListener(this, [this] {
    if (node()->childCount() > 0) Tweens::Rotate(node()->GetChild(0), Vec3::zero(), 0.3f, RotateMode::Fast);
  });
}

}  // namespace tt
