/*
 * Creates the tweens game code asks for and hands them to the TweenManager of the target's world.
 * Each factory checks its target, builds a TweenCore subclass for a node vector, a rotation or a
 * getter and setter pair, and passes it to Launch, which returns the handle. Start values are read
 * in Begin, at the first update after the delay, and every Apply computes from them rather than
 * from the previous step, so errors do not add up. Failed checks log an error and give an empty
 * handle, on which chained calls do nothing.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/reflection/Reflection.h"

namespace tt::Tweens {
namespace {

constexpr int kAllAxes = -1;

// Returns a reference, so it serves for reading and writing. Any axis other than 0 and 1 means z,
// so kAllAxes has to be handled before calling it.
float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Nodes and components name their own world; any other object falls back to the current one.
World* WorldOf(Object* target) {
  if (auto* n = dynamic_cast<Node*>(target)) return n->world();
  if (auto* c = dynamic_cast<Component*>(target)) return c->world();
  return World::Current();
}

Tween Launch(Object* target, std::shared_ptr<TweenCore> tween, float duration) {
  World* world = WorldOf(target);
  if (!world) {
    Log::Error("Tween: there is no world to run it in");
    return {};
  }
  // A negative duration becomes 0, which TweenCore treats as cycles that end at once.
  tween->duration = std::max(0.0f, duration);
  return world->Get<TweenManager>().Add(std::move(tween));
}

bool CheckTarget(const Object* target, const char* what) {
  if (target) return true;
  Log::Error("Tween ", what, ": the target is null or destroyed");
  return false;
}

/// Moves or scales one of a node's transform vectors, all axes or a single one.
class NodeVectorTween final : public TweenCore {
 public:
  using Getter = Vec3 (Node::*)() const;
  using Setter = void (Node::*)(Vec3);
  NodeVectorTween(Node* n, Getter get, Setter set, Vec3 end, int axis)
      : TweenCore(n), get_(get), set_(set), end_(end), axis_(axis) {}

 private:
  // The cast holds because the constructor accepts only a Node as target.
  Node* node() const { return static_cast<Node*>(target()); }
  void Begin() override {
    start_ = (node()->*get_)();
    // From 2 with an end of 5, a relative tween changes by 5 and ends at 7, an absolute one
    // changes by 3 and ends at 5.
    change_ = relative ? end_ : end_ - start_;
  }
  void Apply(float p) override {
    if (axis_ == kAllAxes) return (node()->*set_)(start_ + change_ * p);
    // The current vector is read again on each step so that the other two axes keep what others
    // wrote. This lets a MoveX and a MoveY run on one node together.
    Vec3 v = (node()->*get_)();
    AxisOf(v, axis_) = AxisOf(start_, axis_) + AxisOf(change_, axis_) * p;
    (node()->*set_)(v);
  }

  Getter get_;
  Setter set_;
  Vec3 end_, start_, change_;
  int axis_;
};

/// Turns a node, world or local, through Euler angles or the shortest arc.
class RotateTween final : public TweenCore {
 public:
  RotateTween(Node* n, Vec3 end, RotateMode mode, bool local)
      : TweenCore(n), end_(end), mode_(mode), local_(local) {}

 private:
  Node* node() const { return static_cast<Node*>(target()); }
  Quat Current() const { return local_ ? node()->localRotation() : node()->rotation(); }
  void Set(Quat q) const { local_ ? node()->SetLocalRotation(q) : node()->SetRotation(q); }

  void Begin() override {
    startQ_ = Current();
    if (mode_ == RotateMode::Shortest) return BeginArc();
    startEuler_ = startQ_.EulerAngles();
    // These cases skip the wrapping below, so an end of 720 from 0 makes two full turns, where
    // Fast would not turn at all.
    if (relative || mode_ == RotateMode::FastBeyond360) {
      change_ = relative ? end_ : end_ - startEuler_;
      return;
    }
    for (int a = 0; a < 3; ++a) {
      // Picks the shorter way round for each axis. From 350 to 10 the difference is -340, which
      // becomes +20. fmod keeps the result within 360 either way, so one correction is enough.
      float d = std::fmod(std::fmod(AxisOf(end_, a), 360.0f) - AxisOf(startEuler_, a), 360.0f);
      if (d > 180) d -= 360;
      if (d < -180) d += 360;
      AxisOf(change_, a) = d;
    }
  }
  void BeginArc() {
    Quat endQ = relative ? Quat::Euler(end_) * startQ_ : Quat::Euler(end_);
    // The rotation that carries the start to the end, so that d * startQ_ gives endQ.
    Quat d = (endQ * Quat::Inverse(startQ_)).Normalized();
    // A quaternion and its negative are the same rotation; a positive w selects the arc of at most
    // 180 degrees. A w of -0.5 would mean 240 degrees, while 0.5 means 120 the other way.
    if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
    // Sine of the half angle, which scales the axis inside d. Near zero there is no axis to
    // recover and dividing would blow up, so a zero turn about an arbitrary axis is used. The max
    // guards the root against rounding below zero.
    float s = std::sqrt(std::max(0.0f, 1 - d.w * d.w));
    arcDegrees_ = s < 1e-6f ? 0.0f : 2 * std::acos(Clamp(d.w, -1.0f, 1.0f)) * kRad2Deg;
    arcAxis_ = s < 1e-6f ? Vec3::forward() : Vec3{d.x / s, d.y / s, d.z / s};
  }
  void Apply(float p) override {
    // Scaling the angle about a fixed axis lets incremental cycles, with p beyond 1, keep turning
    // the same way.
    if (mode_ == RotateMode::Shortest)
      return Set(Quat::AngleAxis(arcDegrees_ * p, arcAxis_) * startQ_);
    Set(Quat::Euler(startEuler_ + change_ * p));
  }

  Vec3 end_;
  RotateMode mode_;
  bool local_;
  Quat startQ_;
  Vec3 startEuler_, change_;
  Vec3 arcAxis_;
  float arcDegrees_ = 0;
};

template <class T>
T Blend(T start, T change, float p) {
  return start + change * p;
}
// Colours are blended by channel, and changes may be negative: alpha from 1 to 0.25 has a change
// of -0.75 and stands at 0.625 halfway.
Color Blend(Color s, Color c, float p) {
  return {s.r + c.r * p, s.g + c.g * p, s.b + c.b * p, s.a + c.a * p};
}
template <class T>
T Difference(T end, T start) {
  return end - start;
}
Color Difference(Color e, Color s) { return {e.r - s.r, e.g - s.g, e.b - s.b, e.a - s.a}; }

/// Any value reached through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(Object* target, std::function<T()> get, std::function<void(T)> set, T end)
      : TweenCore(target), get_(std::move(get)), set_(std::move(set)), end_(end) {}

 private:
  // The getter is called once, here, so a value changed between creating the tween and its first
  // update is still the starting point.
  void Begin() override {
    start_ = get_();
    change_ = relative ? end_ : Difference(end_, start_);
  }
  void Apply(float p) override { set_(Blend(start_, change_, p)); }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T end_, start_{}, change_{};
};

Tween NodeVector(Node* n, NodeVectorTween::Getter get, NodeVectorTween::Setter set, Vec3 end,
                 int axis, float duration, const char* what) {
  if (!CheckTarget(n, what)) return {};
  return Launch(n, std::make_shared<NodeVectorTween>(n, get, set, end, axis), duration);
}

Tween WorldMove(Node* n, Vec3 end, int axis, float d) {
  return NodeVector(n, &Node::position, &Node::SetPosition, end, axis, d, "move");
}
Tween LocalVectorMove(Node* n, Vec3 end, int axis, float d) {
  return NodeVector(n, &Node::localPosition, &Node::SetLocalPosition, end, axis, d, "local move");
}
Tween LocalScale(Node* n, Vec3 end, int axis, float d) {
  return NodeVector(n, &Node::localScale, &Node::SetLocalScale, end, axis, d, "scale");
}

template <class T>
Tween Value(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float d) {
  if (!CheckTarget(target, "of a value")) return {};
  // Checked now because an empty std::function would throw later, in the middle of an update.
  if (!get || !set) {
    Log::Error("Tween of a value: the getter or the setter is missing");
    return {};
  }
  return Launch(target,
                std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), end), d);
}

// A ColorHolder is not an Object by type, so this casts across to the component that implements
// it. That component becomes the target, so the tween stops using the holder once it is destroyed.
// A null holder is not logged here, since CheckTarget reports the null result.
Object* HolderObject(ColorHolder* holder) {
  auto* o = dynamic_cast<Object*>(holder);
  if (holder && !o) Log::Error("Tween of a colour: the colour holder is not a component");
  return o;
}

}  // namespace

Tween Move(Node* n, Vec3 end, float d) { return WorldMove(n, end, kAllAxes, d); }
// The zeros are placeholders; with a single axis chosen, Apply uses only that component.
Tween MoveX(Node* n, float x, float d) { return WorldMove(n, {x, 0, 0}, 0, d); }
Tween MoveY(Node* n, float y, float d) { return WorldMove(n, {0, y, 0}, 1, d); }
Tween MoveZ(Node* n, float z, float d) { return WorldMove(n, {0, 0, z}, 2, d); }
Tween LocalMove(Node* n, Vec3 end, float d) { return LocalVectorMove(n, end, kAllAxes, d); }
Tween LocalMoveX(Node* n, float x, float d) { return LocalVectorMove(n, {x, 0, 0}, 0, d); }
Tween LocalMoveY(Node* n, float y, float d) { return LocalVectorMove(n, {0, y, 0}, 1, d); }
Tween LocalMoveZ(Node* n, float z, float d) { return LocalVectorMove(n, {0, 0, z}, 2, d); }
Tween Scale(Node* n, Vec3 end, float d) { return LocalScale(n, end, kAllAxes, d); }
Tween Scale(Node* n, float s, float d) { return LocalScale(n, {s, s, s}, kAllAxes, d); }
Tween ScaleX(Node* n, float x, float d) { return LocalScale(n, {x, 0, 0}, 0, d); }
Tween ScaleY(Node* n, float y, float d) { return LocalScale(n, {0, y, 0}, 1, d); }
Tween ScaleZ(Node* n, float z, float d) { return LocalScale(n, {0, 0, z}, 2, d); }

Tween Rotate(Node* n, Vec3 end, float d, RotateMode mode) {
  if (!CheckTarget(n, "rotate")) return {};
  return Launch(n, std::make_shared<RotateTween>(n, end, mode, false), d);
}

Tween LocalRotate(Node* n, Vec3 end, float d, RotateMode mode) {
  if (!CheckTarget(n, "local rotate")) return {};
  return Launch(n, std::make_shared<RotateTween>(n, end, mode, true), d);
}

Tween To(Object* t, std::function<float()> get, std::function<void(float)> set, float end,
         float d) {
  return Value(t, std::move(get), std::move(set), end, d);
}
Tween To(Object* t, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float d) {
  return Value(t, std::move(get), std::move(set), end, d);
}
Tween To(Object* t, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float d) {
  return Value(t, std::move(get), std::move(set), end, d);
}
Tween To(Object* t, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float d) {
  return Value(t, std::move(get), std::move(set), end, d);
}

Tween Fade(Object* t, std::function<Color()> get, std::function<void(Color)> set, float alpha,
           float d) {
  std::function<float()> getAlpha;
  std::function<void(float)> setAlpha;
  // With either function missing both wrappers stay empty, so Value can report it. A lambda around
  // an empty function would pass that check.
  if (get && set) {
    getAlpha = [get] { return get().a; };
    // Reads the colour afresh on each step and replaces only alpha, so red, green and blue may
    // change during the fade.
    setAlpha = [get, set](float a) { set(get().WithAlpha(a)); };
  }
  return Value(t, std::move(getAlpha), std::move(setAlpha), alpha, d);
}

Tween ColorTo(ColorHolder* h, Color end, float d) {
  return To(
      HolderObject(h), [h] { return h->GetTint(); }, [h](Color c) { h->SetTint(c); }, end, d);
}

Tween Fade(ColorHolder* h, float alpha, float d) {
  return Fade(
      HolderObject(h), [h] { return h->GetTint(); }, [h](Color c) { h->SetTint(c); }, alpha, d);
}

// Matches the exact target: tweens made through a ColorHolder belong to that component, so passing
// its node leaves them running. Returns 0 when there is no world or no manager.
int Kill(Object* target, bool complete) {
  if (!target) return 0;
  World* world = WorldOf(target);
  auto* manager = world ? world->TryGet<TweenManager>() : nullptr;
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace tt::Tweens

namespace tt {

void BindEnum(EnumBuilder<RotateMode>& e) {
  e.Value("Fast", RotateMode::Fast).Value("FastBeyond360", RotateMode::FastBeyond360)
      .Value("Shortest", RotateMode::Shortest);
}

}  // namespace tt
