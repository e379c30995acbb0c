/*
 * Turns the item's v into an x position, an opacity and a size by asking the owning carousel's
 * curves. The carousel calls Init once it has found the item and then moves it only by differences
 * through Drag.
 */
#include "scenes/appmap/UI_Control_ScrollFlow_Item.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/appmap/UI_Control_ScrollFlow.h"

namespace tt {

void UI_Control_ScrollFlow_Item::Bind(TypeBuilder<UI_Control_ScrollFlow_Item>&) {}
TT_REGISTER_COMPONENT(UI_Control_ScrollFlow_Item);

void UI_Control_ScrollFlow_Item::Init(UI_Control_ScrollFlow* owner) {
  parent = owner;
  rect = node();
  img = GetComponent<Image>();
  // The image's own tint is remembered, so Drag replaces just the alpha.
  if (Image* i = img.get()) color = i->color;
}

void UI_Control_ScrollFlow_Item::Drag(float value) {
  UI_Control_ScrollFlow* flow = parent.get();
  if (!flow) return;
  v += value;
  Node* n = node();
  Vec2 at =
      n->rect() ? n->rect()->anchoredPosition() : Vec2{n->localPosition().x, n->localPosition().y};
  // The curve's result is a fraction of Width: 0.5 at a Width of 500 puts the item at x 250, with
  // y unchanged.
  at.x = flow->GetPosition(v) * flow->Width;
  if (n->rect())
    RectTransform::SetAnchoredPosition(*n, at);
  else
    n->SetLocalPosition({at.x, n->localPosition().y, n->localPosition().z});
  p = n->localPosition();
  color.a = flow->GetApa(v);
  if (Image* i = img.get()) i->color = color;
  // The carousel's LateUpdate sorts by this value, too.
  sv = flow->GetScale(v) * flow->MaxScale;
  s = {sv, sv, 1};
  n->SetLocalScale(s);
}

}  // namespace tt
