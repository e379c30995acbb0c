#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tt::app {

/// The command line of `toytown`.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool validate = false;
  bool help = false;
  int frames = -1;  ///< -1: until the window closes (a headless run picks its own length)
  int width = 1280, height = 720;  ///< the window's or the headless screen's size in pixels
  std::string screenshot;
  std::string screenshotDir;
  std::string script;
  std::string dump;
  std::string lang;  ///< "zh", "en" or empty (not chosen)
  std::string scene;
  std::string prefs;  ///< the persisted keys' file; empty: prefs.json in the per-user folder
  /// The checkout's content folder, so the program runs from any working directory.
  std::string contentRoot = TOYTOWN_CONTENT_DIR;
  std::vector<std::string> settings;  ///< "key=value" from --set
};

/// Null with `error` set when the line is not understood.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace tt::app
