#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenAnimation.h"
#include "locations/street/CarByTouch.h"
#include "services/sound/SoundPool.h"
#include "tests/core/CoreFixture.h"

namespace tt::test {

/// The town fixture with the numbered sound pool filled (silent clips) and a street car
/// built as content builds it: tag "Car", a body, wheels "Che_4" (left) and "Che_3"
/// (right) 0.8 either side, then the seated driver, smoke and boost visual.
struct Street : Town {
  Node* car = nullptr;
  MoveCar* move = nullptr;

  Street() {
    for (int i = 0; i < 22; ++i)
      SoundPool::GetInstance()->AddSound(AudioClip::CreateSilent("clip" + std::to_string(i), 2));
  }

  bool SoundPlaying(int n) { return SoundPool::GetInstance()->IsPlaying(n); }

  Node* Box2D(const char* name, Node* parent, Vec3 at, Vec2 size, bool trigger) {
    Node* n = w.CreateNode(name, parent ? parent : home);
    n->SetLocalPosition(at);
    auto* box = n->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return n;
  }

  /// `children` below 5 leaves out the car's fixed parts from the end.
  MoveCar* Car(Vec3 at, float speed = 0.18f, int children = 5) {
    World::BuildScope scope(w);
    car = w.CreateNode("car", home);
    car->SetTag("Car");
    car->SetPosition(at);
    car->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    car->AddComponent<BoxCollider2D>()->size = {2, 1};
    const char* names[] = {"Che_4", "Che_3", "driver", "smoke", "boost"};
    for (int i = 0; i < children; ++i) {
      Node* part =
          i < 2 ? Box2D(names[i], car, {i == 0 ? -0.8f : 0.8f, -0.5f, 0}, {0.4f, 0.4f}, false)
                : w.CreateNode(names[i], car);
      if (i >= 2) part->SetActive(false);
    }
    auto* idle = car->AddComponent<TweenAnimation>();  // a bob, as content has it
    idle->animationType = TweenAnimationType::LocalMoveY;
    idle->isRelative = true;
    idle->endFloat = 0.05f;
    idle->loops = -1;
    idle->loopType = LoopType::Yoyo;
    move = car->AddComponent<MoveCar>();
    move->Speed = speed;
    if (children > 1) {
      move->LeftWheel = car->GetChild(0);
      move->RightWheel = car->GetChild(1);
    }
    return move;
  }

  void Press(Vec2 screen) { input().PressFinger(0, screen); }
  void Lift(Vec2 screen) { input().ReleaseFinger(0, screen); }
};

}  // namespace tt::test
