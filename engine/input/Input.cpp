/*
 * Turns raw pointer events and key states into one steady picture per frame. The feeding methods
 * only queue events that Accept lets through; Frame, hooked to the Input phase, applies them to
 * fingers_, which lasts from frame to frame, and then rebuilds the touch lists, the primary
 * pointer and the axes. An event that would hide a phase from the game stays queued for the next
 * frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/input/Screen.h"

namespace tt {
namespace {
// Units a second at which an axis eases towards its keys, and back to rest.
constexpr float kAxisSpeed = 3.0f;

bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

// The hook captures this, so the destructor has to remove it before the object goes.
Input::Input(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::Input, [this] { Frame(); });
}

Input::~Input() { world_.RemoveHook(hook_); }

// Negative ids are refused because primaryFinger_ uses -1 for no finger.
bool Input::Accept(int fingerId, EventOrigin origin, const char* what) const {
  if (origin != EventOrigin::Device) {
    Log::Debug("Input: dropping a synthetic ", what);
    return false;
  }
  if (fingerId < 0) {
    Log::Error("Input: refusing ", what, " with the negative finger id ", fingerId);
    return false;
  }
  return true;
}

void Input::PressFinger(int fingerId, Vec2 position, EventOrigin origin) {
  if (Accept(fingerId, origin, "press")) pending_.push_back({Kind::Press, fingerId, position});
}

void Input::MoveFinger(int fingerId, Vec2 position, EventOrigin origin) {
  if (Accept(fingerId, origin, "move")) pending_.push_back({Kind::Move, fingerId, position});
}

void Input::ReleaseFinger(int fingerId, Vec2 position, EventOrigin origin) {
  if (Accept(fingerId, origin, "release")) pending_.push_back({Kind::Release, fingerId, position});
}

// A cancel carries no position; Apply leaves the finger where it last was.
void Input::CancelFinger(int fingerId, EventOrigin origin) {
  if (Accept(fingerId, origin, "cancel")) pending_.push_back({Kind::Cancel, fingerId, {}});
}

void Input::PressMouse(Vec2 position, EventOrigin origin) {
  if (!Accept(kMouseFinger, origin, "mouse press")) return;
  // Set when the event is fed, not when it is applied, so a move fed right after the press already
  // counts as a drag.
  mouseButton_ = true;
  pending_.push_back({Kind::Hover, kMouseFinger, position});
  pending_.push_back({Kind::Press, kMouseFinger, position});
}

void Input::MoveMouse(Vec2 position, EventOrigin origin) {
  if (!Accept(kMouseFinger, origin, "mouse move")) return;
  pending_.push_back({Kind::Hover, kMouseFinger, position});
  if (mouseButton_) pending_.push_back({Kind::Move, kMouseFinger, position});
}

void Input::ReleaseMouse(Vec2 position, EventOrigin origin) {
  if (!Accept(kMouseFinger, origin, "mouse release")) return;
  mouseButton_ = false;
  pending_.push_back({Kind::Hover, kMouseFinger, position});
  pending_.push_back({Kind::Release, kMouseFinger, position});
}

// Keys are not queued: UpdateAxes reads whatever state stands when the frame runs.
void Input::SetKey(Key key, bool down) { keys_[static_cast<int>(key)] = down; }

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input.GetTouch: index ", index, " is out of range (", touchCount(), " touches)");
    return {};
  }
  return touches_[index];
}

// The order matters: finished fingers go first, events follow, and phases settle before
// UpdatePrimary looks for Began. Otherwise a finger that landed last frame would still read as
// just landed.
void Input::Frame() {
  BeginFrame();
  // A finger whose event has to wait keeps all its later events waiting too, in order.
  std::vector<Event> waiting;
  std::vector<int> blocked;
  // Press, release, press of one finger fed together take three frames: Began, then Ended, then
  // Began again. Hover events are exempt, so the pointer position never waits behind a finger.
  for (const Event& e : pending_) {
    bool isBlocked = e.kind != Kind::Hover &&
                     std::find(blocked.begin(), blocked.end(), e.fingerId) != blocked.end();
    if (isBlocked || !Apply(e)) {
      waiting.push_back(e);
      if (!isBlocked) blocked.push_back(e.fingerId);
    }
  }
  pending_ = std::move(waiting);
  SettlePhases();
  UpdatePrimary();
  UpdateAxes(world_.time().deltaTime);
}

void Input::Withhold(int fingerId) {
  if (!FindFinger(fingerId) || IsWithheld(fingerId)) return;
  withheld_.push_back(fingerId);
  // The list is edited at once, so readers later in this same frame no longer find the finger;
  // device_ keeps it. primaryFinger_ also stays, which stops another finger from becoming primary
  // until this one lifts.
  std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == fingerId; });
  // The town never saw the primary pointer go down, so it will not see it lift either.
  if (fingerId == primaryFinger_) primaryDown_ = primaryHeld_ = false;
}

bool Input::IsWithheld(int fingerId) const {
  return std::find(withheld_.begin(), withheld_.end(), fingerId) != withheld_.end();
}

void Input::BeginFrame() {
  // Fingers go before their withheld marks, so a mark lasts exactly as long as its finger and a
  // later press with the same id starts visible.
  std::erase_if(fingers_, [](const Finger& f) { return IsOver(f.touch.phase); });
  std::erase_if(withheld_, [this](int id) { return !FindFinger(id); });
  for (Finger& f : fingers_) {
    f.previous = f.touch.position;
    f.fresh = false;
  }
}

// The pointer leads into fingers_ and is invalid once a finger is added or erased.
Input::Finger* Input::FindFinger(int fingerId) {
  for (Finger& f : fingers_)
    if (f.touch.fingerId == fingerId) return &f;
  return nullptr;
}

Vec2 Input::InsideScreen(Vec2 p) const {
  // A mouse held down outside the window still reports where it is; the game sees the
  // window's edge instead, so nothing follows it out of the world.
  const Screen& screen = world_.Get<Screen>();
  // NaN is caught first because clamp would let it through. On a width of 1920, -20 becomes 0 and
  // 2000 becomes 1920.
  auto inside = [](float v, int size) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, static_cast<float>(size));
  };
  return {inside(p.x, screen.width()), inside(p.y, screen.height())};
}

// True means the event is used up, which includes events that are ignored. Positions are clamped
// here and not when fed, so the screen size of the applying frame counts.
bool Input::Apply(const Event& raw) {
  Event e = raw;
  e.position = InsideScreen(raw.position);
  if (e.kind == Kind::Hover) {
    pointerPosition_ = e.position;
    return true;
  }
  Finger* f = FindFinger(e.fingerId);
  switch (e.kind) {
    case Kind::Press:
      if (!f) {
        fingers_.push_back({{e.fingerId, TouchPhase::Began, e.position, {}}, e.position, true});
        return true;
      }
      if (IsOver(f->touch.phase)) return false;  // lands again next frame
      Log::Debug("Input: finger ", e.fingerId, " pressed while down; taken as a move");
      f->touch.position = e.position;
      return true;
    case Kind::Move:
      if (!f) return true;  // a move of no finger down means nothing
      if (IsOver(f->touch.phase)) return false;
      f->touch.position = e.position;
      return true;
    case Kind::Release:
    case Kind::Cancel:
      if (!f || IsOver(f->touch.phase)) return true;
      if (f->fresh) return false;  // a tap: Began shows in this frame, Ended in the next
      f->touch.phase = e.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
      if (e.kind == Kind::Release) f->touch.position = e.position;
      // Marks the phase as set in this frame, so SettlePhases does not overwrite it with Moved or
      // Stationary.
      f->fresh = true;
      return true;
    case Kind::Hover:
      break;
  }
  return true;
}

void Input::SettlePhases() {
  device_.clear();
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch& t = f.touch;
    if (!f.fresh)
      t.phase = t.position.ExactlyEquals(f.previous) ? TouchPhase::Stationary : TouchPhase::Moved;
    // An ending finger still reports its last step: from x 100 to 112 gives 12. Movement within
    // the Began frame shows in the position but in no delta.
    t.deltaPosition = t.phase == TouchPhase::Began ? Vec2{} : t.position - f.previous;
    device_.push_back(t);
    if (!IsWithheld(t.fingerId)) touches_.push_back(t);
  }
}

void Input::UpdatePrimary() {
  // Down and up last one frame. Both can be true together, when the primary finger lifts in the
  // frame another one lands.
  primaryDown_ = primaryUp_ = false;
  if (primaryFinger_ >= 0) {
    Finger* f = FindFinger(primaryFinger_);
    if (!f || IsOver(f->touch.phase)) {
      if (f) pointerPosition_ = f->touch.position;
      primaryUp_ = primaryHeld_;  // false for a withheld finger
      primaryHeld_ = false;
      primaryFinger_ = -1;
    }
  }
  // Only a finger landing in this frame qualifies; one already down when the primary lifted does
  // not take over.
  if (primaryFinger_ < 0) {
    for (const Finger& f : fingers_)
      if (f.touch.phase == TouchPhase::Began) {
        primaryFinger_ = f.touch.fingerId;
        primaryDown_ = primaryHeld_ = true;
        break;
      }
  }
  // Overrides any mouse hover applied this frame. The lookup cannot fail, since a primary without
  // a finger was cleared above.
  if (primaryHeld_) pointerPosition_ = FindFinger(primaryFinger_)->touch.position;
}

void Input::UpdateAxes(float dt) {
  for (Axis* a : {&horizontal_, &vertical_}) {
    // Both keys held cancel out to 0.
    a->raw = (keys_[static_cast<int>(a->positive)] ? 1.0f : 0.0f) -
             (keys_[static_cast<int>(a->negative)] ? 1.0f : 0.0f);
    // At value 0.6 with raw -1 the product is negative, so the value drops to 0 before easing on;
    // a frame of 0.02 seconds then moves it by 0.06.
    if (a->raw * a->value < 0) a->value = 0;  // a reversal starts from rest
    a->value = MoveTowards(a->value, a->raw, kAxisSpeed * dt);
  }
}

// Names must match exactly, including case.
const Input::Axis* Input::FindAxis(std::string_view name) const {
  if (name == "Horizontal") return &horizontal_;
  if (name == "Vertical") return &vertical_;
  Log::Error("Input axis \"", name, "\" does not exist");
  return nullptr;
}

float Input::GetAxis(std::string_view name) const {
  const Axis* a = FindAxis(name);
  return a ? a->value : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) const {
  const Axis* a = FindAxis(name);
  return a ? a->raw : 0.0f;
}

}  // namespace tt
