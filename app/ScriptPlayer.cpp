/*
 * Plays a script's steps into the world's Input, one frame at a time. BeforeFrame first expands
 * the loops that start at the frame, then feeds that frame's steps at once or, for taps and drags,
 * queues timed touches in dragTouches_, which it drains last. Steps are found by binary search, so
 * steps_ must stay sorted by frame. Frames have to come one by one in rising order, since a
 * skipped frame's steps are not caught up.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/switching/Place.h"

namespace tt::app {

namespace {
// A tap lifts two frames after it lands, as a child's quick tap does.
constexpr int kTapFrames = 2;
}  // namespace

ScriptPlayer::ScriptPlayer(World& world, std::vector<ScriptStep> steps)
    : world_(world), steps_(std::move(steps)) {
  // Scanning every step each frame cost more than the game on a long script.
  std::stable_sort(steps_.begin(), steps_.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
}

// The iterators point into steps_, so an insertion there invalidates them and the range must be
// fetched again. A frame without steps gives an empty range.
std::pair<std::vector<ScriptStep>::const_iterator, std::vector<ScriptStep>::const_iterator>
ScriptPlayer::StepsAt(int frame) const {
  auto first = std::lower_bound(steps_.begin(), steps_.end(), frame,
                                [](const ScriptStep& s, int f) { return s.frame < f; });
  auto last = std::upper_bound(first, steps_.end(), frame,
                               [](int f, const ScriptStep& s) { return f < s.frame; });
  return {first, last};
}

// Taps and drags outlast their own frame: a drag at frame 10 with dragFrames 5 lifts at 16, a tap
// at 10 lifts at 12. An empty script gives 0.
int ScriptPlayer::lastFrame() const {
  int last = 0;
  for (const ScriptStep& s : steps_)
    last = std::max(last, s.kind == ScriptStep::Kind::Drag  ? s.frame + s.dragFrames + 1
                          : s.kind == ScriptStep::Kind::Tap ? s.frame + kTapFrames
                                                            : s.frame);
  return last;
}

Vec2 ScriptPlayer::ToScreen(Vec2 point, bool world) const {
  if (!world) return point;
  const Camera* cam = Camera::main();
  // Without a main camera the point is passed on unconverted, so the touch still goes out, with
  // world units taken as pixels.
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
    case ScriptStep::Kind::Cancel:
      input.CancelFinger(finger);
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
  // Both ends are measured once, here, so the queued path stays the same even if the nodes or the
  // camera move during the drag.
  Vec2 from = ToScreen(Vec2(a->position()), true);
  Vec2 to = ToScreen(Vec2(b->position()), true);
  auto add = [&](Touch t) { dragTouches_.emplace(t.frame, t); };
  add({s.frame, ScriptStep::Kind::Down, s.finger, from});
  // With dragFrames 4 the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the finger is on the
  // target a frame before it lifts. With 0 the loop and its division are skipped.
  for (int i = 1; i <= s.dragFrames; ++i) {
    float t = static_cast<float>(i) / s.dragFrames;
    add({s.frame + i, ScriptStep::Kind::Move, s.finger, from + (to - from) * t});
  }
  add({s.frame + s.dragFrames + 1, ScriptStep::Kind::Up, s.finger, to});
}

void ScriptPlayer::StartTap(const ScriptStep& s) {
  Node* n = world_.Find(s.from);
  if (!n) {
    Log::Error("Script line ", s.line, ": no active node '", s.from, "' to tap");
    return;
  }
  // The middle of what takes the tap, where a child's finger goes.
  Vec3 at = n->position();
  // The first collider whose bounds have a size wins; if there is none, the node's own position
  // stands.
  for (Collider* c : n->GetComponents<Collider>())
    if (Bounds b = c->bounds(); b.size() != Vec3{}) {
      at = b.center;
      break;
    }
  Vec2 screen = ToScreen(Vec2(at), true);
  dragTouches_.emplace(s.frame, Touch{s.frame, ScriptStep::Kind::Down, s.finger, screen});
  dragTouches_.emplace(s.frame + kTapFrames,
                       Touch{s.frame + kTapFrames, ScriptStep::Kind::Up, s.finger, screen});
}

std::vector<ScriptPlace> ScriptPlayer::Places() const {
  std::vector<ScriptPlace> out;
  world_.WalkAll([&](Node* n) {
    // A place without a Door is left out and takes no number, so the numbers run 1, 2, 3 without
    // gaps.
    if (Place* p = n->GetComponent<Place>(); p && p->Door)
      out.push_back({n->name(), p->Door->Path(), static_cast<int>(out.size()) + 1});
    return false;  // places are roots
  });
  return out;
}

void ScriptPlayer::ExpandLoops(int frame) {
  for (;;) {
    auto [first, last] = StepsAt(frame);
    auto loop = std::find_if(
        first, last, [](const ScriptStep& s) { return s.kind == ScriptStep::Kind::EachPlace; });
    if (loop == last) return;
    ScriptStep& step = steps_[static_cast<size_t>(loop - steps_.cbegin())];
    std::shared_ptr<const ScriptRest> rest = std::move(step.rest);
    // As a Wait the step is not found again by the next pass, which lets the outer loop end. Its
    // frame, the sort key, is untouched.
    step.kind = ScriptStep::Kind::Wait;
    std::string error;
    std::vector<ScriptStep> more = LayOutPlaces(*rest, frame, Places(), error);
    if (!error.empty()) Log::Error("Script: ", error);
    // Inserting can move the storage, so step and the iterators must not be used from here on.
    // Appending before a stable sort puts the new steps behind those already at the same frame.
    steps_.insert(steps_.end(), more.begin(), more.end());
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
  }
}

void ScriptPlayer::BeforeFrame(int frame) {
  ExpandLoops(frame);
  auto [first, last] = StepsAt(frame);
  for (auto it = first; it != last; ++it) {
    const ScriptStep& s = *it;
    switch (s.kind) {
      case ScriptStep::Kind::Drag:
        StartDrag(s);
        break;
      case ScriptStep::Kind::Key:
        world_.Get<Input>().SetKey(s.key, s.keyDown);
        break;
      case ScriptStep::Kind::Tap:
        StartTap(s);
        break;
      case ScriptStep::Kind::Screenshot:
      case ScriptStep::Kind::Wait:
      case ScriptStep::Kind::EachPlace:
        break;
      default:
        Feed(s.kind, s.finger, ToScreen(s.point, s.world));
    }
  }
  // Read only after the switch, so that a press just queued by a tap or drag for this frame goes
  // out in the same call.
  auto [from, to] = dragTouches_.equal_range(frame);
  for (auto it = from; it != to; ++it) Feed(it->second.kind, it->second.finger, it->second.screen);
  dragTouches_.erase(dragTouches_.begin(), dragTouches_.upper_bound(frame));
}

std::vector<std::string> ScriptPlayer::ScreenshotsAfter(int frame) const {
  std::vector<std::string> out;
  auto [first, last] = StepsAt(frame);
  for (auto it = first; it != last; ++it)
    if (it->kind == ScriptStep::Kind::Screenshot) out.push_back(it->file);
  return out;
}

}  // namespace tt::app
