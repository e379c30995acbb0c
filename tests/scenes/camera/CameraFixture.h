#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "scenes/camera/MoveCamera.h"
#include "services/sound/SoundPool.h"
#include "tests/core/CoreFixture.h"

namespace tt::test {

/// How content configures the pan of a 38.4-wide place centred at 0.
struct PanSettings {
  float Left = -19.2f, Right = 19.2f;
  float ToleranceValue = 0.5f;
  bool UseSpring = false;
  float sensitivityAmt = 1;
};

/// The town's "Home" seen through a panning main camera. The view is 19.2 units wide
/// (x -9.6..9.6 at camera x 0) and the "UICamera" stays put, so a finger's world x is
/// its pixel x / 100 - 9.6 whatever the pan.
struct PanTown : Town {
  MoveCamera* pan;
  SoundPool* pool;

  explicit PanTown(PanSettings l = {}) {
    // The pick-up sounds are 15 to 18, as the scene switcher registers them.
    pool = SoundPool::GetInstance();
    for (int i = 0; i < 22; ++i)
      pool->AddSound(AudioClip::CreateSilent("clip" + std::to_string(i), 1));
    pan = camera->node()->AddComponent<MoveCamera>();
    pan->Left = l.Left;
    pan->Right = l.Right;
    pan->ToleranceValue = l.ToleranceValue;
    pan->UseSpring = l.UseSpring;
    pan->sensitivityAmt = l.sensitivityAmt;
    Frames(1);
  }

  float camX() const { return camera->node()->position().x; }
  void SetCamX(float x) { camera->node()->SetPosition({x, 0, -10}); }
  /// World x of the view's edges.
  float ViewLeft() const { return camera->ViewportToWorldPoint({0, 0, 0}).x; }
  float ViewRight() const { return camera->ViewportToWorldPoint({1, 1, 0}).x; }

  // Fingers in screen pixels.
  void Press(int finger, Vec2 px) { input().PressFinger(finger, px); }
  void MoveTo(int finger, Vec2 px) { input().MoveFinger(finger, px); }
  void Lift(int finger, Vec2 px) { input().ReleaseFinger(finger, px); }
  /// Lands a finger, moves it by `dx` pixels in one frame, keeps it down.
  void Swipe(int finger, float fromX, float dx) {
    Press(finger, {fromX, 540});
    Frames(1);
    MoveTo(finger, {fromX + dx, 540});
    Frames(1);
  }
};

}  // namespace tt::test
