#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/Input.h"

namespace tt::app {

/// One line of a play script (docs/script.md).
struct ScriptStep {
  enum class Kind { Down, Move, Up, Cancel, Screenshot, Drag, Key };
  Kind kind = Kind::Down;
  int line = 0;
  int frame = 0;
  int finger = 0;        ///< 0 is the mouse
  Vec2 point;            ///< Down, Move, Up
  bool world = false;    ///< the point is in world units, seen through the main camera
  std::string file;      ///< Screenshot
  std::string from, to;  ///< Drag: node paths
  int dragFrames = 30;   ///< Drag: frames between press and release
  Key key = Key::LeftArrow;
  bool keyDown = false;
};

/// The steps in frame order (steps of one frame keep their order). Null with `error`
/// naming the line when a line is wrong.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error);
std::optional<std::vector<ScriptStep>> LoadScript(const std::string& path, std::string& error);

}  // namespace tt::app
