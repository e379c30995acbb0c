/*
 * Passes named events on to two analytics services created in Start and dropped in OnDestroy. The
 * first takes events as soon as its key is accepted, the second after a background check raises
 * isSecondServiceInit. Calls made while a service is absent are ignored.
 */
#include "services/MyAnalytics.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace tt {

void MyAnalytics::Configure(AnalyticsSettings settings) { settings_ = std::move(settings); }

void MyAnalytics::Start() {
  world()->DontDestroyOnLoad(node());
  World* w = world();
  first_ = std::make_unique<KeyedAnalyticsService>(settings_.folder,
                                                   [w] { return w->time().time; });
  first_->Start(settings_.apiKey);
  second_ = std::make_unique<CheckedAnalyticsService>(settings_.folder);
  // The callback may run on the checking thread, so it touches just the atomic flag and the log.
  second_->CheckDependenciesAsync([](int status) {
    if (status == CheckedAnalyticsService::Available)
      isSecondServiceInit.store(true);
    else
      Log::Error("second analytics service unavailable, status ", status);
  });
}

void MyAnalytics::OnDestroy() {
  first_.reset();
  second_.reset();  // joins the checking thread before the flag is cleared
  isSecondServiceInit.store(false);
}

void MyAnalytics::LogEvent(const std::string& eventName) {
  if (first_) first_->LogEvent(eventName);
  if (second_ && isSecondServiceInit.load()) second_->LogEvent(eventName);
}

void MyAnalytics::LogEvent(const std::string& eventName, bool timed) {
  // Timed events, and plain ones sent with false, reach the first service alone.
  if (!first_) return;
  if (timed)
    first_->StartTimedEvent(eventName);
  else
    first_->LogEvent(eventName);
}

void MyAnalytics::EndTimeEvent(const std::string& eventName) {
  if (first_) first_->EndTimedEvent(eventName);
}

}  // namespace tt
