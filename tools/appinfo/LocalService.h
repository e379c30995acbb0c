#pragma once
// Starts the local app-information service (appinfo_server) in a child process on a free
// loopback port and stops it again; for tests and benchmarks that run from the build tree.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tt::test {

/// The local app-information service in a child process on a free loopback port.
class LocalService {
 public:
  /// `folder` holds response.json and pictures/; `mode` is one of the server's modes.
  explicit LocalService(const std::string& mode,
                        const std::string& folder = "tools/appinfo/sample") {
    // Test and benchmark programs sit one folder below the build tree's root.
    namespace fs = std::filesystem;
    fs::path exe = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
                   "appinfo" / "appinfo_server";
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {exe.string(), "--folder", folder, "--mode", mode,
                                     "--delay-ms", "3000", "--die-with-parent", "1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[128];
    // The first line says the port: the server accepts connections from then on.
    if (in && fgets(line, sizeof line, in)) std::sscanf(line, "listening on %d", &port_);
    if (in) fclose(in);
  }
  ~LocalService() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace tt::test
