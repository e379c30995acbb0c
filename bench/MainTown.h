#pragma once
#include "engine/base/Log.h"
#include "engine/base/Vec2.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/switching/SceneContrl.h"
#include "tests/support/GameStatics.h"

namespace tt::bench {

/// The real town as the program starts it, without a window or a renderer: the content
/// folder's assets, a device, a 1920x1080 screen, the Main scene loaded and one frame run.
/// The game's static registries start and end empty, so a new town does not see the last.
struct MainTown {
  static constexpr double kFrame = 1.0 / 60;

  AssetDatabase assets{TOYTOWN_CONTENT_DIR};
  Device device{nullptr, nullptr};
  World w;

  MainTown() {
    Log::SetConsole(false);
    test::ResetGameStatics();
    assets.MakeCurrent();
    device.MakeCurrent();
    w.MakeCurrent();
    w.Get<tt::Screen>().SetSize(1920, 1080);
    w.Get<SceneManager>().SetAssets(&assets);
    w.Get<SceneManager>().LoadSceneNow("Main");
    Steps(1);
  }
  ~MainTown() { test::ResetGameStatics(); }
  MainTown(const MainTown&) = delete;
  MainTown& operator=(const MainTown&) = delete;

  /// Goes to a place as its door does and lets the loading run out; false when Main has
  /// no scene switcher.
  bool Visit(const char* root) {
    SceneContrl* switcher = SceneContrl::Find();
    if (!switcher) return false;
    switcher->ToScene(root);
    Steps(6 * 60);
    return true;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60)); }
  /// Screen pixels of a world point for the main camera.
  Vec2 Screen(Vec2 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
};

}  // namespace tt::bench
