/*
 * Compares each newly landed finger with the bounds of Sr and invokes MyOnClick on the press
 * itself, without waiting for the release. Without a sprite or a main camera, Update does nothing
 * with the touches.
 */
#include "scenes/buttons/SpriteButton.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "services/log/LogError.h"

namespace tt {

void SpriteButton::Bind(TypeBuilder<SpriteButton>& t) {
  t.Field("Sr", &SpriteButton::Sr).Field("MyOnClick", &SpriteButton::MyOnClick);
}
TT_REGISTER_COMPONENT(SpriteButton);

void SpriteButton::Start() {
  for (SpriteButton* b : world()->FindObjectsOfType<SpriteButton>())
    if (b->Sr) AllSpriteBtn.emplace_back(b->Sr.get());
}

void SpriteButton::Update() {
  if (!Sr) {
    // Checked every frame; shown and logged once, so the screen does not fill up.
    if (!reported_) {
      reported_ = true;
      LogError("精灵参数为空!!!", 60);
      Log::Error(
          "你调用了精灵按钮，但是精灵参数为空，请检查，你是否传进了一个空的SpriteRender组件");
    }
    return;
  }
  Camera* main = Camera::main();
  if (!main) return;
  bool clicked = false;
  for (const Touch& t : world()->Get<Input>().touches()) {
    if (t.phase != TouchPhase::Began) continue;
    // A Began with the remembered id is a new touch, so the old claim is dropped before the new
    // position is tested.
    if (t.fingerId == TouchID) TouchID = kFreeFinger;
    Vec3 p = main->ScreenToWorldPoint({t.position.x, t.position.y, 0});
    // Contains also compares depth, so the point is moved onto the sprite's own z and only x and y
    // decide.
    p.z = Sr->node()->position().z;
    // Two fingers landing in the same frame give one click.
    if (!clicked && Sr->bounds().Contains(p)) {
      TouchID = t.fingerId;
      clicked = true;
      MyOnClick.Invoke();
    }
  }
}

}  // namespace tt
