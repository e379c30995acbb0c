#include "tests/support/AppRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace tt::test {

AppResult RunToytown(const std::string& args) {
  auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "toytown";
  std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + exe.string() + "' " + args + " 2>&1";
  AppResult r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) r.output.append(buf, n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::filesystem::path ScratchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("toytown_test_" + name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

nlohmann::json NodeAt(const nlohmann::json& dump, const std::string& path) {
  for (const auto& n : dump["nodes"])
    if (n["path"] == path) return n;
  return {};
}

}  // namespace tt::test
