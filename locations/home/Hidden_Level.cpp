#include "locations/home/Hidden_Level.h"

#include "engine/anim/Armature.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "scenes/camera/MoveCamera.h"

namespace tt {

void Hidden_Level::Bind(TypeBuilder<Hidden_Level>& t) {
  t.Field("Wall", &Hidden_Level::Wall)
      .Field("Door", &Hidden_Level::Door)
      .Field("source", &Hidden_Level::source)
      .Field("source2", &Hidden_Level::source2)
      .Method("Switch", &Hidden_Level::Switch);
}
TT_REGISTER_COMPONENT(Hidden_Level);

void Hidden_Level::Start() {
  if (Camera* main = Camera::main()) moveCamera = main->GetComponent<MoveCamera>();
  UAC = GetComponent<Armature>();
}

void Hidden_Level::OnEnable() {
  // The switcher sets the home's own limit on entry; an open room widens it again after.
  StartCoroutine(KeepOpenView());
}

Routine Hidden_Level::KeepOpenView() {
  co_await WaitForSeconds(kReapplyDelay);
  if (count % 2 == 1) SetRight(kReenteredRight);
}

void Hidden_Level::Switch() {
  ++count;
  if (count % 2 == 1) {
    if (source) source->Play();
    Slide(vector2s[2], vector2s[3], kOpenRight);
  } else {
    Slide(vector2s[0], vector2s[1], kClosedRight);
    if (source2) source2->Play();
  }
}

void Hidden_Level::Slide(Vec2 door, Vec2 wall, float right) {
  // A press during the last slide takes over from it, so the wall always ends where the
  // last press sends it.
  doorTween_.Kill();
  wallTween_.Kill();
  if (Door) {
    Ref<Hidden_Level> self = this;
    doorTween_ = Tweens::LocalMove(Door.get(), {door.x, door.y, 0}, 1).OnComplete([self, wall] {
      if (self && self->Wall)
        self->wallTween_ = Tweens::LocalMove(self->Wall.get(), {wall.x, wall.y, 0}, 1);
    });
  }
  if (UAC) UAC->animation.Play("dj", 1);
  SetRight(right);
}

void Hidden_Level::SetRight(float right) {
  if (!moveCamera) return;
  moveCamera->Right = right;
  moveCamera->_Init();
}

}  // namespace tt
