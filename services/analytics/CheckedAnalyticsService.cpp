/*
 * Writes events to a JSON-lines file once a one-time background check has found the folder present
 * and the file writable.
 */
#include "services/analytics/CheckedAnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Background.h"

namespace tt {

CheckedAnalyticsService::CheckedAnalyticsService(std::filesystem::path folder)
    : folder_(folder), file_(folder / "events_checked.jsonl") {}

CheckedAnalyticsService::~CheckedAnalyticsService() {
  // The task uses this object, so destruction waits for it.
  if (checker_.valid()) checker_.wait();
}

void CheckedAnalyticsService::CheckDependenciesAsync(Completion done) {
  if (checker_.valid()) return;
  checker_ = StartBackground([this, done = std::move(done)] {
    int status = CheckDependencies();
    // Stored before the callback runs, so after a successful check a LogEvent made from there is
    // already accepted.
    ready_.store(status == Available);
    if (done) done(status);
  });
}

int CheckedAnalyticsService::CheckDependencies() {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder_, ec)) return FolderMissing;
  // Append mode tests writing without truncating earlier events.
  std::ofstream probe(file_.path(), std::ios::app);
  return probe ? Available : NotWritable;
}

void CheckedAnalyticsService::LogEvent(std::string_view name) {
  if (!IsReady()) return;
  file_.Append({{"event", name}});
}

}  // namespace tt
