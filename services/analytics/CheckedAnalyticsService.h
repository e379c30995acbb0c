#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <string_view>

#include "services/analytics/AnalyticsBackend.h"
#include "services/analytics/JsonLinesFile.h"

namespace tt {

/// The second analytics service: before it takes events, a background task checks
/// that what it depends on (its folder, writable) is there. Events go as JSON lines to
/// "events_checked.jsonl" of its folder.
class CheckedAnalyticsService : public AnalyticsBackend {
 public:
  enum Status { Available = 0, FolderMissing = 1, NotWritable = 2 };
  /// Runs once, on the checking thread (in the browser, inside CheckDependenciesAsync).
  using Completion = std::function<void(int status)>;

  explicit CheckedAnalyticsService(std::filesystem::path folder);
  ~CheckedAnalyticsService() override;

  /// Starts the dependency check; a second call while one has run is ignored.
  void CheckDependenciesAsync(Completion done);

  bool IsReady() const override { return ready_.load(); }
  /// Dropped until the check has succeeded.
  void LogEvent(std::string_view name) override;

 private:
  int CheckDependencies();

  std::filesystem::path folder_;
  JsonLinesFile file_;
  std::atomic<bool> ready_{false};
  std::future<void> checker_;
};

}  // namespace tt
