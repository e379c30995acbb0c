#pragma once
#include <limits>
#include <string>
#include <vector>

#include "core/ColliderController.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"
#include "environment/BGContrl.h"
#include "scenes/switching/SceneContrl.h"
#include "tests/support/GameStatics.h"
#include "tests/support/Recorder.h"

namespace tt::test {

/// The real town: "Main" from the project's content (tests run from the source folder)
/// on the reference screen, with the run-long statics as a fresh program has them.
struct TownScene {
  LogCapture log;
  AssetDatabase assets;
  Device device{nullptr, nullptr};
  World w;
  SceneContrl* sc = nullptr;
  Node* camera = nullptr;

  /// The screen's size decides the street's follow offset on the switcher's first frame.
  /// With a back end the town draws through it from its first frame, as the program does.
  /// `content` is the folder the town is read from.
  explicit TownScene(int width = 1920, int height = 1080, RenderBackend* backend = nullptr,
                     const std::string& content = "content")
      : assets(content) {
    Log::SetConsole(false);
    ResetGameStatics();
    assets.MakeCurrent();
    device.MakeCurrent();
    device.SetScreenSize(width, height);
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
    if (backend) {
      w.Get<UiService>();
      RenderService& render = w.Get<RenderService>();
      render.SetBackend(backend);
      render.SetCameraSource(CollectCameraViewsAndOverlay);
    }
    w.Get<SceneManager>().LoadSceneNow("Main");
    Frames(1);
    sc = SceneContrl::Find();
    camera = sc ? sc->MainCamera.get() : nullptr;
  }
  ~TownScene() {
    if (auto* render = w.TryGet<RenderService>()) render->SetBackend(nullptr);
    ResetGameStatics();
  }

  void Frames(int n) { StepFrames(w, n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  /// A node by its path from a root, in hidden places too.
  Node* Find(const std::string& path) const {
    std::string first = path.substr(0, path.find('/'));
    auto it = sc ? sc->SceneDic.find(first) : decltype(sc->SceneDic.end()){};
    if (!sc || it == sc->SceneDic.end() || !it->second) return w.Find(path);
    return first.size() == path.size() ? it->second.get()
                                       : it->second->Find(path.substr(first.size() + 1));
  }
  Vec2 ScreenPoint(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
  /// A tap on whatever shows at the world point.
  void Tap(Vec3 at) {
    Input& input = w.Get<Input>();
    input.PressMouse(ScreenPoint(at));
    Frames(1);
    input.ReleaseMouse(ScreenPoint(at));
    Frames(1);
  }
  /// Takes whatever shows at `from` with the mouse and lets it go with the thing's centre
  /// at `to` (a held thing sits one unit above its finger), moving there in `steps` frames.
  void Carry(Vec3 from, Vec3 to, int steps = 10) {
    Input& input = w.Get<Input>();
    const Vec3 finger = to - Vec3{0, 1, 0};
    input.PressMouse(ScreenPoint(from));
    Frames(2);
    for (int i = 1; i <= steps; ++i) {
      input.MoveMouse(ScreenPoint(from + (finger - from) * (float(i) / steps)));
      Frames(1);
    }
    input.ReleaseMouse(ScreenPoint(finger));
    Frames(1);
  }
  /// Whether the world point shows on the screen, clear of its edges by `margin` pixels.
  bool OnScreen(Vec3 at, float margin = 100) {
    const Vec2 s = ScreenPoint(at);
    const auto& screen = w.Get<tt::Screen>();
    return s.x > margin && s.x < screen.width() - margin && s.y > 0 && s.y < screen.height();
  }
  /// A finger drags the scenery across the screen at the height `y` (pixels) and lifts.
  void Swipe(float fromX, float toX, float y = 700) {
    Input& input = w.Get<Input>();
    input.PressMouse({fromX, y});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
      input.MoveMouse({fromX + (toX - fromX) * i / 10, y});
      Frames(1);
    }
    input.ReleaseMouse({toX, y});
    Seconds(1);
  }
  /// Swipes the view toward the world point until it is in view, as far as the limits let.
  void PanTo(Vec3 at) {
    for (int swipe = 0; swipe < 4 && !OnScreen(at); ++swipe) {
      const bool right = ScreenPoint(at).x > w.Get<tt::Screen>().width() / 2;
      Swipe(right ? 1800 : 120, right ? 120 : 1800);
    }
  }
  /// A steep pull takes `figure` out of its seat in the open tray; it is let go where it
  /// then stands at `at`, and comes to rest.
  void TakeOutOfTray(Node* figure, Vec3 at) {
    Input& input = w.Get<Input>();
    Vec2 seat = ScreenPoint(figure->position() + Vec3{0, 1.2f, 0});
    input.PressMouse(seat);
    Frames(1);
    for (int i = 1; i <= 2; ++i) {
      input.MoveMouse(seat + Vec2{0, 60.0f * i});
      Frames(1);
    }
    Vec2 there = ScreenPoint(at);
    input.MoveMouse(there);
    Frames(1);
    input.ReleaseMouse(there);
    Seconds(2);
  }
  int Errors() const { return log.Count(LogLevel::Error); }
  /// The places entered from the street, in the town's order: those the switcher has a
  /// record of, as it learnt them from the roots.
  std::vector<std::string> Places() const {
    std::vector<std::string> out;
    for (const SceneName& s : sc->sceneNames)
      if (sc->SceneDataDic.count(s.Name)) out.push_back(s.Name);
    return out;
  }
};

}  // namespace tt::test
