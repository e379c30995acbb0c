#pragma once
#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vec3.h"
#include "engine/scene/Node.h"
#include "engine/base/ColorHolder.h"
#include "engine/tween/Tween.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// How a rotation tween turns.
enum class RotateMode {
  Fast,           ///< the short way per axis: end angle modulo 360, each change in [-180, 180]
  FastBeyond360,  ///< the raw difference of the angles, so it may turn several times
  Shortest        ///< a spherical interpolation between the two orientations
};
void BindEnum(EnumBuilder<RotateMode>& e);

/// Makers of tweens. Each starts playing at once with the default ease, one cycle and
/// no delay; start values are read at the first update after the delay. A tween on a
/// null or destroyed target logs an error and returns an empty handle. "Local" moves
/// and rotations act on local values, the others on world values; scale is always the
/// local scale. Per-axis tweens write only their axis and re-read the others every
/// update.
namespace Tweens {

Tween Move(Node* node, Vec3 end, float duration);
Tween MoveX(Node* node, float x, float duration);
Tween MoveY(Node* node, float y, float duration);
Tween MoveZ(Node* node, float z, float duration);
Tween LocalMove(Node* node, Vec3 end, float duration);
Tween LocalMoveX(Node* node, float x, float duration);
Tween LocalMoveY(Node* node, float y, float duration);
Tween LocalMoveZ(Node* node, float z, float duration);
Tween Scale(Node* node, Vec3 end, float duration);
Tween Scale(Node* node, float uniform, float duration);
Tween ScaleX(Node* node, float x, float duration);
Tween ScaleY(Node* node, float y, float duration);
Tween ScaleZ(Node* node, float z, float duration);
/// Euler angles in degrees.
Tween Rotate(Node* node, Vec3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Node* node, Vec3 end, float duration, RotateMode mode = RotateMode::Fast);

/// A value reached through a getter and a setter. The tween belongs to `target` (a
/// node or component): it dies with it, and the getter and setter are called only
/// while the target lives, so they may capture it.
Tween To(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween To(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
         float duration);
Tween To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float duration);
Tween To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);
/// Tweens only the alpha; the colour is re-read every update.
Tween Fade(Object* target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
           float duration);
/// The holder must be a component (or another Object).
Tween ColorTo(ColorHolder* holder, Color end, float duration);
Tween Fade(ColorHolder* holder, float alpha, float duration);

/// Kills every tween of `target` (as made above: the node, or the getter's owner);
/// returns how many.
int Kill(Object* target, bool complete = false);

}  // namespace Tweens
}  // namespace tt
