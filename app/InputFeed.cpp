/*
 * Turns each kind of window event into at most one call on the world's Input or Screen and keeps
 * no state of its own. The frame loop feeds it the events the window has pumped, in order, before
 * the world steps.
 */
#include "app/InputFeed.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace tt::app {

void FeedInput(World& world, const InputEvent& e) {
  Input& input = world.Get<Input>();
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::FingerDown:
      input.PressFinger(e.finger, e.position);
      break;
    case K::FingerMove:
      input.MoveFinger(e.finger, e.position);
      break;
    case K::FingerUp:
      input.ReleaseFinger(e.finger, e.position);
      break;
    case K::FingerCancel:
      input.CancelFinger(e.finger);
      break;
    case K::MouseDown:
      input.PressMouse(e.position);
      break;
    case K::MouseMove:
      input.MoveMouse(e.position);
      break;
    case K::MouseUp:
      input.ReleaseMouse(e.position);
      break;
    case K::KeyDown:
      input.SetKey(e.key, true);
      break;
    case K::KeyUp:
      input.SetKey(e.key, false);
      break;
    case K::Resized:
      world.Get<Screen>().SetSize(e.width, e.height);
      break;
    // Nothing in the world changes here; the frame loop ends on what the window's Pump returns.
    case K::Quit:
      break;
  }
}

}  // namespace tt::app
