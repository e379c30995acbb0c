/*
 * Records plain and timed events as JSON lines, provided Start has accepted the key.
 * StartTimedEvent remembers the start time by name, and EndTimedEvent looks it up to work out a
 * duration, then forgets it. Until a well-formed key arrives, the event methods return without
 * writing.
 */
#include "services/analytics/KeyedAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace tt {

KeyedAnalyticsService::KeyedAnalyticsService(std::filesystem::path folder, Clock now)
    : file_(std::move(folder) / "events_keyed.jsonl"), now_(std::move(now)) {}

bool KeyedAnalyticsService::IsWellFormedKey(std::string_view key) {
  if (key.size() != 20) return false;
  for (char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool KeyedAnalyticsService::Start(const std::string& apiKey) {
  started_ = IsWellFormedKey(apiKey);
  // A build without a key is a normal build: the service just stays off.
  if (apiKey.empty())
    Log::Warning("analytics key setting is empty: the first analytics service stays off");
  else if (!started_)
    Log::Error("analytics key setting is not 20 upper-case letters and digits");
  return started_;
}

void KeyedAnalyticsService::LogEvent(std::string_view name) {
  if (!started_) return;
  file_.Append({{"event", name}, {"time", now_()}});
}

void KeyedAnalyticsService::StartTimedEvent(std::string_view name) {
  if (!started_) return;
  double t = now_();
  // Starting a name again before it ended replaces its start time, so the duration counts from the
  // latest start.
  timedStarts_.insert_or_assign(std::string(name), t);
  file_.Append({{"event", name}, {"time", t}, {"timed", "start"}});
}

void KeyedAnalyticsService::EndTimedEvent(std::string_view name) {
  if (!started_) return;
  auto it = timedStarts_.find(name);
  if (it == timedStarts_.end()) {
    Log::Warning("timed event ended without a start: ", name);
    return;
  }
  double t = now_();
  // Started at 12.5 and ended at 20, an event gets duration 7.5.
  file_.Append({{"event", name}, {"time", t}, {"timed", "end"}, {"duration", t - it->second}});
  timedStarts_.erase(it);
}

}  // namespace tt
