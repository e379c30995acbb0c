/*
 * Each update turns touches into world points and moves the node with the one finger that holds
 * it. A finger takes hold only by beginning inside the sprite's bounds while `finger_` is
 * negative. From then on other touches are passed over until that finger ends or is cancelled.
 */
#include "app/DemoDrag.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt::app {

void DemoDrag::Update() {
  const Camera* cam = Camera::main();
  auto* sprite = GetComponent<SpriteRenderer>();
  if (!cam || !sprite) return;
  const Input& input = world()->Get<Input>();
  auto worldAt = [&](Vec2 screen) {
    Vec3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return Vec3{p.x, p.y, node()->position().z};
  };
  for (const Touch& t : input.touches()) {
    if (finger_ < 0 && t.phase == TouchPhase::Began) {
      Vec3 at = worldAt(t.position);
      Bounds b = sprite->bounds();
      if (at.x < b.min().x || at.x > b.max().x || at.y < b.min().y || at.y > b.max().y) continue;
      finger_ = t.fingerId;
      // Keeps the sprite from jumping to the finger: grabbed at x 3.2 with the node at 3, the
      // offset is -0.2, so a finger at 5 puts the node at 4.8.
      grabOffset_ = node()->position() - at;
      if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    } else if (t.fingerId == finger_) {
      node()->SetPosition(worldAt(t.position) + grabOffset_);
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) finger_ = -1;
    }
  }
}

TT_REGISTER_COMPONENT(DemoDrag);

}  // namespace tt::app
