/*
 * Offers static helpers that shift a node or start an image fade. The fade's image, speed and
 * running flag are static, so one fade is tracked at a time: a new ImageChange replaces the one
 * before, and Update advances it.
 */
#include "services/ui/UI_Util.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace tt::Util {

void UI_Util::Bind(TypeBuilder<UI_Util>& t) {}

void UI_Util::Move(Node* Tf, float, Direction direction) {
  World* w = World::Current();
  if (!Tf || !w) return;
  Vec3 step;
  switch (direction) {
    case Direction::up:
      step = {0, 1, 0};
      break;
    case Direction::down:
      step = {0, -1, 0};
      break;
    case Direction::left:
      step = {-1, 0, 0};
      break;
    case Direction::right:
      step = {1, 0, 0};
      break;
    default:
      return;
  }
  Tf->Translate(step * w->time().deltaTime);
}

void UI_Util::MoveToPiont(Node* Tf, Vec3 Pos, float Speed) {
  if (!Tf) return;
  Vec3 d = Pos - Tf->position();
  float len = d.Magnitude();
  // Lands exactly on Pos once it is within Speed, so the node cannot overshoot: 10 units away with
  // Speed 4 it stops 6 short. The len == 0 test prevents a division by zero when Speed is
  // negative.
  Tf->SetPosition(len <= Speed || len == 0 ? Pos : Tf->position() + d * (Speed / len));
}

void UI_Util::ImageChange(Image* target, float speed) {
  if (!target) return;
  target->color = Color{1, 1, 1, 0};
  // The fade reads the static image: keep the one given, or nothing would fade.
  image = target;
  Speed = speed;
  Begin = true;
}

void UI_Util::Update() {
  if (!Begin || !image) return;
  float a = image->color.a + world()->time().deltaTime * Speed;
  image->color = Color{1, 1, 1, a < 1 ? a : 1};
  // Tests the unclamped sum, so the frame that reaches full alpha also ends the fade.
  if (a >= 1) Begin = false;
}

}  // namespace tt::Util

namespace tt {
using Util::UI_Util;
TT_REGISTER_COMPONENT(UI_Util);
}  // namespace tt
