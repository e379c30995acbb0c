#pragma once
#include <string_view>

namespace tt {

/// One analytics service as the game sees it: it takes plain named events once ready.
/// Sending never fails visibly; a service that cannot deliver drops the event.
class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  virtual bool IsReady() const = 0;
  virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace tt
