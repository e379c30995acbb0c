/*
 * Moves a content node sideways under a drag and, after release, runs the glide and the pull back
 * into the viewport. OnDrag and LateUpdate both go through MoveContent, which writes the anchored
 * position and raises onValueChanged. They share dragging_ and velocity_: a drag leaves its latest
 * speed behind, and LateUpdate waits for the drag to end before spending it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tt {

void ScrollRect::Awake() { node()->AddRect(); }

float ScrollRect::ScreenToCanvas() const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  return canvas && canvas->scaleFactor() > 0 ? 1 / canvas->scaleFactor() : 1;
}

// The result is signed: positive means the content must go right. With a viewport spanning 0 to
// 100, content at -150 to 50 gives 50, and content at 20 to 220 gives -20.
float ScrollRect::Overshoot() const {
  Node* c = content.get();
  Node* view = viewport ? viewport.get() : node();
  if (!c || !c->rect() || !view) return 0;
  // Compare in the viewport's space. The content is usually its child: then skip the
  // round trip through world space, which loses precision far from the origin.
  Rect cr = RectTransform::LocalRect(*c);
  float lo, hi;
  if (c->parent() == view) {
    float scale = c->localScale().x;
    lo = c->localPosition().x + cr.x * scale;
    hi = lo + cr.width * scale;
  } else {
    lo = view->InverseTransformPoint(c->TransformPoint({cr.x, 0, 0})).x;
    hi = view->InverseTransformPoint(c->TransformPoint({cr.x + cr.width, 0, 0})).x;
  }
  Rect vr = RectTransform::LocalRect(*view);
  float vlo = vr.x, vhi = vr.x + vr.width;
  float over = 0;
  if (hi - lo <= vhi - vlo || lo > vlo)
    over = vlo - lo;  // a short row rests at the left edge
  else if (hi < vhi)
    over = vhi - hi;
  // Rounding error must not count as overshoot, since any nonzero result halves drags and stops
  // the glide.
  return std::abs(over) < 1e-3f ? 0 : over;
}

void ScrollRect::MoveContent(float dx) {
  Node* c = content.get();
  if (!c || dx == 0) return;
  Vec2 at = c->AddRect().anchoredPosition();
  RectTransform::SetAnchoredPosition(*c, {at.x + dx, at.y});
  onValueChanged.Invoke(at.x + dx);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!horizontal || !dragging_) return;
  // Pointer deltas are in screen pixels: at a canvas scale factor of 2, a 10-pixel drag moves the
  // content 5 units.
  float dx = data.delta.x * ScreenToCanvas();
  // Past the edge the row resists, moving half as far.
  if (Overshoot() != 0) dx *= 0.5f;
  MoveContent(dx);
  float dt = world()->time().deltaTime;
  if (dt > 0) velocity_ = dx / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (dragging_ || !content) return;
  float dt = world()->time().deltaTime;
  if (dt <= 0) return;
  float over = Overshoot();
  if (over != 0) {
    velocity_ = 0;
    // Moves a share of the remaining distance each frame: 0.02 s at elasticity 0.1 covers a fifth,
    // so 10 units over moves 2. The last half unit goes in one step, because shares alone would
    // only creep towards the edge. Zero elasticity snaps at once.
    float k = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1;
    float step = std::abs(over) < 0.5f ? over : over * k;
    MoveContent(step);
  } else if (inertia && std::abs(velocity_) > 1) {
    MoveContent(velocity_ * dt);
    // Raising the rate to dt makes the decay independent of frame rate: the factors of one
    // second's frames multiply to decelerationRate.
    velocity_ *= std::pow(decelerationRate, dt);
  } else {
    velocity_ = 0;
  }
}

void ScrollRect::Bind(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("inertia", &ScrollRect::inertia)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged);
}

TT_REGISTER_COMPONENT(ScrollRect);

}  // namespace tt
