/*
 * Sends log lines to standard error and to registered sinks, with one mutex guarding the sink
 * list, the id counter and the console switch. Write copies what it needs under the lock and does
 * its output after releasing it. LogCapture is itself a sink: it registers on construction, stores
 * the lines it is handed, and unregisters on destruction.
 */
#include "engine/base/Log.h"

#include <iostream>
#include <map>
#include <mutex>

namespace tt {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool console = true;
};
LogState& State() {
  // Built on first use, so logging also works from the constructors of static objects in other
  // files.
  static LogState s;
  return s;
}
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  auto& s = State();
  std::map<int, Sink> sinks;
  bool console;
  {
    std::lock_guard lock(s.mutex);
    // Calling the sinks on a copy, outside the lock, lets a sink log or change the sink list
    // without blocking on a mutex its own thread holds.
    sinks = s.sinks;
    console = s.console;
  }
  if (console) std::cerr << "[" << LevelName(level) << "] " << line << "\n";
  for (auto& [id, sink] : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Log::SetConsole(bool on) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.console = on;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the capture must stay in place until its destructor
  // removes the sink.
  sink_ = Log::AddSink([this](LogLevel l, const std::string& t) { lines_.push_back({l, t}); });
}
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(const std::string& text, LogLevel atLeast) const {
  for (auto& l : lines_)
    if (l.level >= atLeast && l.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace tt
