/*
 * Fades out either of two wet patches when the tissue's collider meets it during a drag. Start
 * finds the patches, caches their renderers and bounds, and hooks Wipe to the drag event. Each
 * drag step then tests both patches separately, so one can be wiped while the other stays.
 */
#include "locations/home/Tissue.h"

#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Tissue::Bind(TypeBuilder<Tissue>& t) {
  t.Field("waterlogging1", &Tissue::waterlogging1)
      .Field("waterlogging2", &Tissue::waterlogging2)
      .Method("Wipe", &Tissue::Wipe);
}
TT_REGISTER_COMPONENT(Tissue);

void Tissue::Start() {
  // The patches sit below the location the tissue belongs to, whatever holds it now.
  Node* place = node()->root();
  // A patch set in the content wins, and the path is only the fallback.
  if (!waterlogging1) waterlogging1 = place->Find(kPatch1);
  if (!waterlogging2) waterlogging2 = place->Find(kPatch2);
  if (!waterlogging1 || !waterlogging2)
    Log::Error("Tissue ", node()->Path(), ": no wet patch at ", place->name(), "/",
               waterlogging1 ? kPatch2 : kPatch1);
  Sr1 = waterlogging1 ? waterlogging1->GetComponent<SpriteRenderer>() : nullptr;
  Sr2 = waterlogging2 ? waterlogging2->GetComponent<SpriteRenderer>() : nullptr;
  // Measured once, so a patch that moved after Start would still be tested at its old place.
  if (Sr1) bounds1 = Sr1->bounds();
  if (Sr2) bounds2 = Sr2->bounds();
  MyOrder = GetComponent<OrderContrl>();
  if (auto* drag = GetComponent<ModelDrag>()) drag->DragEvent.AddListener(this, [this] { Wipe(); });
}

void Tissue::Wipe() {
  Log::Debug("Tissue drag ", node()->name());
  WipePatch(bounds1, waterlogging1.get(), Sr1.get());
  WipePatch(bounds2, waterlogging2.get(), Sr2.get());
}

void Tissue::WipePatch(const Bounds& patch, Node* patchNode, SpriteRenderer* sr) {
  auto* box = GetComponent<BoxCollider>();
  // A patch without a renderer never had its bounds measured, so the test on sr also keeps unset
  // bounds out of the comparison.
  if (!sr || !box || !OrderContrl::Intersects(box->bounds(), patch, node(), patchNode)) return;
  Log::Debug("已经触发");
  // Only the alpha goes to 0 and the node stays active, so later overlaps ask for the same fade
  // again.
  Tweens::Fade(sr, 0, 1);
}

}  // namespace tt
