#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tt {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// The engine's log. Debug lines are dropped unless the debug level is switched on.
/// Tests read what was written through a LogCapture.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <class... A>
  static void Debug(const A&... a) {
    if (debugEnabled_) Write(LogLevel::Debug, Join(a...));
  }
  template <class... A>
  static void Info(const A&... a) {
    Write(LogLevel::Info, Join(a...));
  }
  template <class... A>
  static void Warning(const A&... a) {
    Write(LogLevel::Warning, Join(a...));
  }
  template <class... A>
  static void Error(const A&... a) {
    Write(LogLevel::Error, Join(a...));
  }

  static void Write(LogLevel level, const std::string& line);
  static void SetDebugEnabled(bool on) { debugEnabled_ = on; }
  static bool DebugEnabled() { return debugEnabled_; }
  /// Where lines go besides standard error; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  /// Standard error output on or off (tests keep it quiet).
  static void SetConsole(bool on);

 private:
  template <class... A>
  static std::string Join(const A&... a) {
    std::ostringstream s;
    (s << ... << a);
    return s.str();
  }
  static inline bool debugEnabled_ = false;
};

/// Records every line logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  /// True when some line of at least that level contains the text.
  bool Contains(const std::string& text, LogLevel atLeast = LogLevel::Debug) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int sink_;
};

}  // namespace tt
