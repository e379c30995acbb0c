#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/Input.h"

namespace tt::app {

/// A line of a script file as written, kept for laying out later.
struct ScriptLine {
  int line = 0;
  std::string text;
};

/// A loop over the places and what follows it. The places are those of the town loaded
/// when the loop's frame comes, so these lines are laid out then.
struct ScriptRest {
  std::vector<ScriptLine> body, after;
  std::string folder;  ///< where `include` reads from
};

/// One place a loop visits: its root's name, the path of its street door, its number
/// from 1 in the order of the town.
struct ScriptPlace {
  std::string name, door;
  int number = 1;
};

/// One line of a play script (docs/script.md).
struct ScriptStep {
  enum class Kind { Down, Move, Up, Cancel, Screenshot, Drag, Key, Tap, Wait, EachPlace };
  Kind kind = Kind::Down;
  int line = 0;
  int frame = 0;
  int finger = 0;        ///< 0 is the mouse
  Vec2 point;            ///< Down, Move, Up
  bool world = false;    ///< the point is in world units, seen through the main camera
  std::string file;      ///< Screenshot
  std::string from, to;  ///< Drag: node paths; Tap: `from`
  int dragFrames = 30;   ///< Drag: frames between press and release
  Key key = Key::LeftArrow;
  bool keyDown = false;
  std::shared_ptr<const ScriptRest> rest;  ///< EachPlace
};

/// The steps in frame order (steps of one frame keep their order). Null with `error`
/// naming the line when a line is wrong. `include` reads from `folder`, and is refused
/// without one.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error,
                                                   const std::string& folder = "");
/// The steps of a loop over `places` that begins at frame `from`: its lines once a place,
/// then those after it (up to the next loop). A wrong line of an included file is named
/// in `error` and left out.
std::vector<ScriptStep> LayOutPlaces(const ScriptRest& rest, int from,
                                     const std::vector<ScriptPlace>& places, std::string& error);
std::optional<std::vector<ScriptStep>> LoadScript(const std::string& path, std::string& error);

}  // namespace tt::app
