#include "app/ScriptPlayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt::app {

ScriptPlayer::ScriptPlayer(World& world, std::vector<ScriptStep> steps)
    : world_(world), steps_(std::move(steps)) {}

int ScriptPlayer::lastFrame() const {
  int last = 0;
  for (const ScriptStep& s : steps_)
    last = std::max(last, s.kind == ScriptStep::Kind::Drag ? s.frame + s.dragFrames + 1 : s.frame);
  return last;
}

Vec2 ScriptPlayer::ToScreen(Vec2 point, bool world) const {
  if (!world) return point;
  const Camera* cam = Camera::main();
  if (!cam) {
    Log::Error("Script: no main camera to place the world point (", point.x, ", ", point.y, ")");
    return point;
  }
  Vec3 s = cam->WorldToScreenPoint({point.x, point.y, 0});
  return {s.x, s.y};
}

void ScriptPlayer::Feed(ScriptStep::Kind kind, int finger, Vec2 screen) {
  Input& input = world_.Get<Input>();
  bool mouse = finger == Input::kMouseFinger;
  switch (kind) {
    case ScriptStep::Kind::Down:
      mouse ? input.PressMouse(screen) : input.PressFinger(finger, screen);
      break;
    case ScriptStep::Kind::Move:
      mouse ? input.MoveMouse(screen) : input.MoveFinger(finger, screen);
      break;
    case ScriptStep::Kind::Up:
      mouse ? input.ReleaseMouse(screen) : input.ReleaseFinger(finger, screen);
      break;
    default:
      break;
  }
}

void ScriptPlayer::StartDrag(const ScriptStep& s) {
  Node* a = world_.Find(s.from);
  Node* b = world_.Find(s.to);
  if (!a || !b) {
    Log::Error("Script line ", s.line, ": no active node '", a ? s.to : s.from, "' to drag ",
               a ? "to" : "from");
    return;
  }
  Vec2 from = ToScreen(Vec2(a->position()), true);
  Vec2 to = ToScreen(Vec2(b->position()), true);
  dragTouches_.push_back({s.frame, ScriptStep::Kind::Down, s.finger, from});
  for (int i = 1; i <= s.dragFrames; ++i) {
    float t = static_cast<float>(i) / s.dragFrames;
    dragTouches_.push_back({s.frame + i, ScriptStep::Kind::Move, s.finger, from + (to - from) * t});
  }
  dragTouches_.push_back({s.frame + s.dragFrames + 1, ScriptStep::Kind::Up, s.finger, to});
}

void ScriptPlayer::BeforeFrame(int frame) {
  for (const ScriptStep& s : steps_) {
    if (s.frame != frame) continue;
    switch (s.kind) {
      case ScriptStep::Kind::Drag:
        StartDrag(s);
        break;
      case ScriptStep::Kind::Key:
        world_.Get<Input>().SetKey(s.key, s.keyDown);
        break;
      case ScriptStep::Kind::Screenshot:
        break;
      default:
        Feed(s.kind, s.finger, ToScreen(s.point, s.world));
    }
  }
  for (const Touch& t : dragTouches_)
    if (t.frame == frame) Feed(t.kind, t.finger, t.screen);
  std::erase_if(dragTouches_, [&](const Touch& t) { return t.frame <= frame; });
}

std::vector<std::string> ScriptPlayer::ScreenshotsAfter(int frame) const {
  std::vector<std::string> out;
  for (const ScriptStep& s : steps_)
    if (s.kind == ScriptStep::Kind::Screenshot && s.frame == frame) out.push_back(s.file);
  return out;
}

}  // namespace tt::app
