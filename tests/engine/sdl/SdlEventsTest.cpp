/*
 * Feeds hand-made SDL events to an SdlEventTranslator and checks the input events that come out.
 * An event of no use to the engine gives an empty result. The translator remembers the window size
 * and the fingers that are down, so the events in a test depend on the ones sent before them.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/sdl/SdlEvents.h"

namespace tt {
namespace {

using Kind = InputEvent::Kind;

// SDL_Event is a union whose members all begin with the type, so writing it through the button
// member sets it for the whole event. Zeroing first leaves the other fields defined. The position
// is in pixels from the top left.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.button.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels; the translator scales them
// by its window size.
SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlEventTranslation, OneTouchCountsOnceAndTheMouseOnce) {
  SdlEventTranslator t(1000, 500);
  // A real finger, followed by the mouse copy SDL makes of it.
  std::vector<SDL_Event> events = {
      Finger(SDL_FINGERDOWN, 7, 42, 0.25f, 0.2f),
      MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 250, 100),
      Finger(SDL_FINGERMOTION, 7, 42, 0.5f, 0.2f),
      MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 500, 100),
      Finger(SDL_FINGERUP, 7, 42, 0.5f, 0.2f),
      // A real mouse click, followed by the touch copy SDL makes of it.
      MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 20),
      Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.01f, 0.04f),
      MouseButton(SDL_MOUSEBUTTONUP, 0, 10, 20),
      Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.01f, 0.04f),
  };
  std::vector<InputEvent> out;
  for (const SDL_Event& e : events)
    if (auto ev = t.Translate(e)) out.push_back(*ev);

  // Nine events go in and five come out, because the two mouse copies and the two touch copies are
  // dropped. The check must stop the test on failure, as the lines below index the result.
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].kind, Kind::FingerDown);
  EXPECT_EQ(out[0].finger, 1);
  // 0.25 of 1000 is 250; 0.2 of 500 is 100 from the top, which is 400 from the bottom.
  EXPECT_EQ(out[0].position, Vec2(250, 400));  // y flipped: (0, 0) is the bottom left
  EXPECT_EQ(out[1].kind, Kind::FingerMove);
  EXPECT_EQ(out[1].position, Vec2(500, 400));
  EXPECT_EQ(out[2].kind, Kind::FingerUp);
  EXPECT_EQ(out[3].kind, Kind::MouseDown);
  EXPECT_EQ(out[3].position, Vec2(10, 480));
  EXPECT_EQ(out[4].kind, Kind::MouseUp);
}

TEST(SdlEventTranslation, FingersGetSmallIdsThatAreReusedAfterLifting) {
  SdlEventTranslator t(100, 100);
  // Gives -1 when the translator drops the event, a value no real finger id here takes.
  auto id = [&](Uint32 type, SDL_FingerID f) {
    auto ev = t.Translate(Finger(type, 3, f, 0.5f, 0.5f));
    return ev ? ev->finger : -1;
  };
  EXPECT_EQ(id(SDL_FINGERDOWN, 9001), 1);
  EXPECT_EQ(id(SDL_FINGERDOWN, 77), 2);
  // Lifting still reports id 1 and then frees it. The next finger to land takes 1, the lowest free
  // id, while finger 77 keeps 2.
  EXPECT_EQ(id(SDL_FINGERUP, 9001), 1);
  EXPECT_EQ(id(SDL_FINGERDOWN, 5), 1);
  EXPECT_EQ(id(SDL_FINGERMOTION, 77), 2);
  // Movement of a finger that landed before anyone looked is ignored.
  EXPECT_EQ(id(SDL_FINGERMOTION, 1234), -1);
}

TEST(SdlEventTranslation, ArrowKeysResizeAndClose) {
  SdlEventTranslator t(100, 100);
  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RIGHT;
  auto k = t.Translate(key);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->kind, Kind::KeyDown);
  EXPECT_EQ(k->key, Key::RightArrow);
  // Key repeats are dropped, so a held key counts as one press.
  key.key.repeat = 1;
  EXPECT_FALSE(t.Translate(key));
  key.key.repeat = 0;
  key.key.keysym.sym = SDLK_a;
  EXPECT_FALSE(t.Translate(key));

  SDL_Event resize{};
  resize.window.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 800;
  resize.window.data2 = 600;
  auto r = t.Translate(resize);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind, Kind::Resized);
  // Later positions use the new size.
  auto m = t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, 0));
  // The top edge is now y = 600; with the old size it would still be 100.
  EXPECT_EQ(m->position, Vec2(0, 600));

  SDL_Event close{};
  close.window.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_EQ(t.Translate(close)->kind, Kind::Quit);
}

}  // namespace
}  // namespace tt
