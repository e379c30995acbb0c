/*
 * Drags a sprite with mouse button 0: a press inside the sprite's bounds sets isDrag, each later
 * frame moves the node to the pointer plus offset, and release clears the flag.
 */
#include "core/SpriteDrag.h"

#include "engine/reflection/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

void SpriteDrag::Bind(TypeBuilder<SpriteDrag>& t) { t.Field("offset", &SpriteDrag::offset); }
TT_REGISTER_COMPONENT(SpriteDrag);

void SpriteDrag::Start() { SR = GetComponent<SpriteRenderer>(); }

void SpriteDrag::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  const Input& input = world()->Get<Input>();
  Vec2 at = cam->ScreenToWorldPoint(input.mousePosition()).xy();
  // The pointer is tested at depth 0, so the sprite's bounds must reach that plane.
  if (input.GetMouseButtonDown(0) && SR && SR->bounds().Contains({at.x, at.y, 0})) isDrag = true;
  if (isDrag) node()->SetPosition(Vec3{at + offset});
  if (input.GetMouseButtonUp(0)) isDrag = false;
}

}  // namespace tt
