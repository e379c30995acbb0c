/*
 * Runs the toytown binary as a child process through a shell, collects its output and exit code,
 * and on top of that plays scripts and reads back the world they dump. Folders come from
 * ScratchDir, which notes each in one static list whose destructor clears them at program end.
 * PlayScript writes its rewritten script and the dump into the caller's folder, and NodeAt then
 * picks nodes out of the parsed result.
 */
#include "tests/support/AppRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace tt::test {
namespace {

// Scratch folders go when the test program ends, unless a test failed: then they stay to
// be looked at. Left behind, every run of the suite added a few thousand folders to /tmp.
struct ScratchFolders {
  std::vector<std::filesystem::path> made;
  ~ScratchFolders() {
    if (!testing::UnitTest::GetInstance()->Passed()) return;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    for (const auto& dir : made) std::filesystem::remove_all(dir, ignored);
  }
};

// Built on first use, so when a test body makes the first folder the list is destroyed before
// gtest's own singleton, while Passed() can still be asked.
ScratchFolders& Scratch() {
  static ScratchFolders folders;
  return folders;
}

}  // namespace

AppResult RunToytown(const std::string& args, const std::filesystem::path& workingDir) {
  static int runs = 0;
  // Two steps up from the running test: build/tests/some_test leads to build/toytown.
  auto exe =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "toytown";
  // Each run keeps its persisted keys apart: runs in parallel would otherwise share the
  // per-user file (and the user's own keys would change under the tests).
  std::string prefs;
  if (args.find("--prefs") == std::string::npos)
    prefs = " --prefs '" + (ScratchDir("prefs_" + std::to_string(++runs)) / "prefs.json").string() +
            "'";
  std::string cd = workingDir.empty() ? "" : "cd '" + workingDir.string() + "' && ";
  std::string cmd = cd + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + exe.string() + "' " +
                    args + prefs + " 2>&1";
  AppResult r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) r.output.append(buf, n);
  int status = pclose(pipe);
  // Stays -1 when the shell did not exit normally, the same value a failed popen leaves in the
  // result.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::filesystem::path ScratchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("toytown_test_" + name + "_" + std::to_string(getpid()));
  // The name and process id make the path, so asking twice for one name in a process empties the
  // first folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Scratch().made.push_back(dir);
  return dir;
}

nlohmann::json PlayScript(const std::string& scene, const std::string& scriptFile,
                          const std::string& shotFolder, const std::filesystem::path& dir) {
  std::ifstream in(scriptFile);
  if (!in) {
    ADD_FAILURE() << "no script " << scriptFile;
    return nlohmann::json::object();
  }
  std::stringstream script;
  script << in.rdbuf();
  std::string text = script.str();
  for (size_t at = text.find(shotFolder); at != std::string::npos; at = text.find(shotFolder, at))
    text.replace(at, shotFolder.size(), (dir / "").string());
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // program reads it.
  std::ofstream(dir / "play.txt") << text;
  auto r = RunToytown("--headless --scene " + scene + " --script " + (dir / "play.txt").string() +
                      " --dump " + (dir / "dump.json").string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  std::ifstream dump(dir / "dump.json");
  if (!dump) {
    ADD_FAILURE() << "no dump from " << scriptFile << ": " << r.output;
    return nlohmann::json::object();
  }
  return nlohmann::json::parse(dump);
}

nlohmann::json NodeAt(const nlohmann::json& dump, const std::string& path) {
  for (const auto& n : dump["nodes"])
    if (n["path"] == path) return n;
  return {};
}

}  // namespace tt::test
