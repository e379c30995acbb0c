// A stand-in for the maker's app-information service, for development and tests. It
// serves a response record and pictures from a folder on 127.0.0.1 only, and can
// misbehave on purpose: answer slowly, fail, send bad JSON, truncated pictures or a
// huge body. It prints "listening on PORT" on standard output once it accepts
// connections; requests are logged on standard error.
//
//   appinfo_server --folder DIR [--port N] [--mode MODE] [--delay-ms MS] [--die-with-parent 1]
//   MODE: normal | slow | fail | badjson | truncated | huge
//
// GET /apps?app_id=...&_cache=... answers the folder's response.json with "baseUrl"
// set to this server's /pictures/; GET /pictures/NAME answers the file NAME of the
// folder's pictures/ subfolder.
#include <httplib.h>
#include <sys/prctl.h>

#include <csignal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

struct Options {
  std::filesystem::path folder;
  int port = 0;
  std::string mode = "normal";
  int delayMs = 10000;
};

bool ReadFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

/// Only plain file names: a request must not reach outside the pictures folder.
bool SafeName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

int Usage() {
  std::cerr << "usage: appinfo_server --folder DIR [--port N] [--mode "
               "normal|slow|fail|badjson|truncated|huge] [--delay-ms MS]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string v = argv[++i];
    if (a == "--folder") o.folder = v;
    else if (a == "--port") o.port = std::atoi(v.c_str());
    else if (a == "--mode") o.mode = v;
    else if (a == "--delay-ms") o.delayMs = std::atoi(v.c_str());
    // A test that crashes must not leave its server behind holding its output open.
    else if (a == "--die-with-parent") prctl(PR_SET_PDEATHSIG, SIGTERM);
    else return Usage();
  }
  if (o.folder.empty()) return Usage();
  static const char* modes[] = {"normal", "slow", "fail", "badjson", "truncated", "huge"};
  bool known = false;
  for (const char* m : modes) known = known || o.mode == m;
  if (!known) return Usage();

  httplib::Server server;
  int port = 0;
  auto misbehave = [&o](httplib::Response& res) {
    if (o.mode == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(o.delayMs));
    if (o.mode == "fail") {
      res.status = 500;
      res.set_content("failing on purpose", "text/plain");
      return true;
    }
    if (o.mode == "huge") {
      res.set_content(std::string(50u * 1024 * 1024, 'x'), "application/octet-stream");
      return true;
    }
    return false;
  };
  server.Get("/apps", [&](const httplib::Request& req, httplib::Response& res) {
    std::cerr << "GET /apps app_id=" << req.get_param_value("app_id")
              << " _cache=" << req.get_param_value("_cache") << std::endl;
    if (misbehave(res)) return;
    if (o.mode == "badjson") {
      res.set_content("{\"baseUrl\": \"http://", "application/json");
      return;
    }
    std::string body;
    if (!ReadFile(o.folder / "response.json", body)) {
      res.status = 404;
      return;
    }
    const std::string marker = "@BASE@";
    std::string base = "http://127.0.0.1:" + std::to_string(port) + "/pictures/";
    for (size_t at; (at = body.find(marker)) != std::string::npos;) body.replace(at, marker.size(), base);
    res.set_content(body, "application/json");
  });
  server.Get(R"(/pictures/([^/]+))", [&](const httplib::Request& req, httplib::Response& res) {
    std::string name = req.matches[1];
    std::cerr << "GET /pictures/" << name << std::endl;
    if (misbehave(res)) return;
    std::string body;
    if (!SafeName(name) || !ReadFile(o.folder / "pictures" / name, body)) {
      res.status = 404;
      return;
    }
    if (o.mode == "truncated") body.resize(body.size() / 2);
    res.set_content(body, name.ends_with(".jpg") ? "image/jpeg" : "image/png");
  });

  port = o.port > 0 ? (server.bind_to_port("127.0.0.1", o.port) ? o.port : -1)
                    : server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    std::cerr << "appinfo_server: cannot listen on 127.0.0.1:" << o.port << "\n";
    return 1;
  }
  std::cout << "listening on " << port << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}
