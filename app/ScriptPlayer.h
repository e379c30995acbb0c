#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/Script.h"

namespace tt {
class World;
}

namespace tt::app {

/// Feeds a script's touches to the world's Input before each frame. World points and
/// node positions are turned into screen points through the main camera when their
/// frame comes, so they follow a camera that has moved.
class ScriptPlayer {
 public:
  ScriptPlayer(World& world, std::vector<ScriptStep> steps);

  /// Feeds what the script does before frame `frame` (frames count from 0).
  void BeforeFrame(int frame);
  /// Screenshot files the script asks for after frame `frame` is drawn.
  std::vector<std::string> ScreenshotsAfter(int frame) const;
  /// The frame of the script's last action so far: a loop over the places adds its steps
  /// when its frame comes.
  int lastFrame() const;

 private:
  struct Touch {
    int frame;
    ScriptStep::Kind kind;
    int finger;
    Vec2 screen;
  };
  void Feed(ScriptStep::Kind kind, int finger, Vec2 screen);
  void StartDrag(const ScriptStep& s);
  void StartTap(const ScriptStep& s);
  /// Lays out the loops over the places that begin at `frame`.
  void ExpandLoops(int frame);
  std::vector<ScriptPlace> Places() const;
  Vec2 ToScreen(Vec2 point, bool world) const;

  /// The steps of one frame, in script order.
  std::pair<std::vector<ScriptStep>::const_iterator, std::vector<ScriptStep>::const_iterator>
  StepsAt(int frame) const;

  World& world_;
  std::vector<ScriptStep> steps_;          // in frame order, so a frame's steps are found by search
  std::multimap<int, Touch> dragTouches_;  // by frame; a frame's touches keep their order
};

}  // namespace tt::app
