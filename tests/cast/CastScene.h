#pragma once
#include <limits>
#include <string>

#include "core/ColliderController.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "tests/support/GameStatics.h"
#include "tests/support/Recorder.h"

namespace tt::test {

/// The project's content (tests run from the source folder) in a current world with the
/// reference screen: a content scene loaded into it, or only the town's camera.
struct CastScene {
  LogCapture log;
  AssetDatabase assets{"content"};
  World w;

  explicit CastScene(const std::string& scene = "") {
    Log::SetConsole(false);
    ResetGameStatics();
    assets.MakeCurrent();
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
    if (!scene.empty()) {
      w.Get<SceneManager>().LoadSceneNow(scene);
      return;
    }
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5.4f;
  }
  ~CastScene() { ResetGameStatics(); }

  Vec2 ScreenPoint(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }

  /// A finger takes `thing` and lets go where the thing then hangs at `to` (a carried thing
  /// hangs one unit above the finger), as a child's drag over a few frames.
  void Carry(Node* thing, Vec3 to) {
    Input& input = w.Get<Input>();
    Vec3 from = thing->position();
    Vec3 finger = to - Vec3{0, 1, 0};
    input.PressMouse(ScreenPoint(from));
    StepFrames(w, 1);
    constexpr int kSteps = 6;
    for (int s = 1; s <= kSteps; ++s) {
      input.MoveMouse(ScreenPoint(Vec3::Lerp(from, finger, float(s) / kSteps)));
      StepFrames(w, 1);
    }
    input.ReleaseMouse(ScreenPoint(finger));
    StepFrames(w, 1);
  }

  /// A tap: a finger lands on `at` and lifts there in the next frame.
  void Tap(Vec3 at) {
    Input& input = w.Get<Input>();
    input.PressMouse(ScreenPoint(at));
    StepFrames(w, 1);
    input.ReleaseMouse(ScreenPoint(at));
    StepFrames(w, 1);
  }

  /// A prefab of the project made at a world position.
  Node* Make(const std::string& prefab, Vec3 at, Node* parent = nullptr) {
    auto p = assets.Load<Prefab>(prefab);
    Node* n = p ? Instantiate(*p, parent) : nullptr;
    if (n) n->SetPosition(at);
    return n;
  }

  static std::string SpriteOf(const Node* n) {
    auto* r = n ? n->GetComponent<SpriteRenderer>() : nullptr;
    return r && r->sprite ? r->sprite->name : "";
  }
};

}  // namespace tt::test
