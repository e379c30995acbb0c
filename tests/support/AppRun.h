#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tt::test {

struct AppResult {
  int exitCode = -1;
  std::string output;  ///< standard output and error together
};

/// Runs the built toytown binary (next to the tests folder of the build) with the
/// arguments, headless, from the source folder or else from `workingDir`.
AppResult RunToytown(const std::string& args, const std::filesystem::path& workingDir = {});

/// A fresh scratch folder for one test process, removed when the program ends unless a
/// test failed (then it stays to be looked at).
std::filesystem::path ScratchDir(const std::string& name);

/// Plays a committed script file (its path from the source folder) headless in `scene`,
/// with the screenshots it writes under `shotFolder` taken into `dir` instead. Fails the
/// test on a non-zero exit or on any error line; returns the world as dumped at the end
/// (an empty object when there is none).
nlohmann::json PlayScript(const std::string& scene, const std::string& scriptFile,
                          const std::string& shotFolder, const std::filesystem::path& dir);

/// The node of a `--dump` file with this path; null when there is none.
nlohmann::json NodeAt(const nlohmann::json& dump, const std::string& path);

}  // namespace tt::test
