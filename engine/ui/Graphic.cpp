/*
 * Common base of drawn UI elements. Being enabled enters a graphic in the UiService list that
 * pointer raycasts walk, and being disabled removes it. RectItem turns the layout rectangle, world
 * transform and canvas order into a quad.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace tt {

void Graphic::Awake() { node()->AddRect(); }

void Graphic::OnEnable() { world()->Get<UiService>().AddGraphic(*this); }

void Graphic::OnDisable() {
  // TryGet allows for a world that no longer has its UI service when the graphic is disabled.
  if (auto* ui = world()->TryGet<UiService>()) ui->RemoveGraphic(*this);
}

Canvas* Graphic::canvas() const {
  const uint64_t version = world()->structureVersion();
  // A null result is cached too, so a graphic outside any canvas does not search its ancestors on
  // every call.
  if (canvasVersion_ != version) {
    canvas_ = GetComponentInParent<Canvas>();
    canvasVersion_ = version;
  }
  return canvas_.get();
}

DrawItem Graphic::RectItem() const {
  DrawItem item;
  const Node& n = *node();
  Vec3 scale = n.lossyScale();
  // The layout size is in local units; the world scale brings it to the units of item.position.
  item.size = Vec2::Scale(RectTransform::Size(n), {scale.x, scale.y});
  item.pivot = n.rect() ? n.rect()->pivot() : Vec2{0.5f, 0.5f};
  item.position = n.position();
  item.rotation = n.eulerAngles().z;
  item.color = color;
  if (const Canvas* c = canvas()) {
    item.sortingLayer = SortingLayers::ValueOf(c->sortingLayer);
    item.sortingOrder = c->sortingOrder;
  }
  return item;
}

void Graphic::Bind(TypeBuilder<Graphic>& t) {
  t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace tt
