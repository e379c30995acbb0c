#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/analytics/AnalyticsBackend.h"
#include "services/analytics/JsonLinesFile.h"

namespace tt {

/// The first analytics service: started with an API key, it takes plain and timed events
/// and keeps them as JSON lines in "events_keyed.jsonl" of its folder. The key only
/// unlocks the service; it is never written to the file or the log.
class KeyedAnalyticsService : public AnalyticsBackend {
 public:
  using Clock = std::function<double()>;
  /// `now` gives seconds; durations of timed events are differences of it.
  KeyedAnalyticsService(std::filesystem::path folder, Clock now);

  /// A key is 20 upper-case letters and digits; any other leaves the service stopped
  /// (an empty one with a warning, a malformed one with an error).
  bool Start(const std::string& apiKey);
  static bool IsWellFormedKey(std::string_view key);

  bool IsReady() const override { return started_; }
  void LogEvent(std::string_view name) override;
  void StartTimedEvent(std::string_view name);
  /// Writes the event with its duration; an event never started is dropped.
  void EndTimedEvent(std::string_view name);
  const std::filesystem::path& path() const { return file_.path(); }

 private:
  JsonLinesFile file_;
  Clock now_;
  bool started_ = false;
  std::map<std::string, double, std::less<>> timedStarts_;
};

}  // namespace tt
