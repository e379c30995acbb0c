#pragma once
#include <functional>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "tests/scenes/TownScene.h"

namespace tt::test {

/// The real town played in-process by a committed play script, as `toytown --script` plays
/// it but without drawing (its screenshot steps are for a headless run of the game). The
/// script's world points make it play the same on the reference screen as on the game's.
struct ScriptedTown : TownScene {
  /// Plays the script (its path from the source folder) to two frames after its last
  /// action; `afterFrame` looks at the town after every frame.
  void Play(const std::string& scriptFile, const std::function<void()>& afterFrame = {}) {
    std::string error;
    auto steps = app::LoadScript(scriptFile, error);
    ASSERT_TRUE(steps) << error;
    app::ScriptPlayer player(w, std::move(*steps));
    for (int frame = 0; frame <= player.lastFrame() + 1; ++frame) {
      player.BeforeFrame(frame);
      Frames(1);
      if (afterFrame) afterFrame();
    }
  }
};

}  // namespace tt::test
