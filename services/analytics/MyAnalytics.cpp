#include "services/analytics/MyAnalytics.h"

#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

void MyAnalytics::Bind(TypeBuilder<MyAnalytics>& t) {}
TT_REGISTER_COMPONENT(MyAnalytics);

void MyAnalytics::Configure(AnalyticsSettings settings) { settings_ = std::move(settings); }

AnalyticsSettings MyAnalytics::FromPlatform() {
  AnalyticsSettings s;
  if (Settings* settings = Settings::Current()) s.apiKey = settings->Get("analytics_key");
  // A bare file name ("--prefs prefs.json") has no parent of its own: its folder is the
  // working one.
  if (Prefs* prefs = Prefs::Current(); prefs && !prefs->file().empty())
    s.folder = std::filesystem::absolute(prefs->file()).parent_path();
  return s;
}

void MyAnalytics::Start() {
  // The title's node survives into "Main", which brings its own for runs started there.
  if (owner_ && owner_.get() != this) {
    Destroy(node());
    return;
  }
  owner_ = this;
  world()->DontDestroyOnLoad(node());
  World* w = world();
  AnalyticsSettings s = settings_ ? *settings_ : FromPlatform();
  if (s.folder.empty()) {
    // Without a per-user folder (a run with no prefs) there is nowhere to keep events.
    Log::Warning("no per-user folder: analytics stay off");
    return;
  }
  first_ = std::make_unique<KeyedAnalyticsService>(s.folder, [w] { return w->time().time; });
  first_->Start(s.apiKey);
  second_ = std::make_unique<CheckedAnalyticsService>(s.folder);
  second_->CheckDependenciesAsync([](int status) {
    if (status == CheckedAnalyticsService::Available)
      isSecondServiceInit.store(true);
    else
      Log::Error("second analytics service unavailable, status ", status);
  });
}

void MyAnalytics::OnDestroy() {
  if (owner_ && owner_.get() != this) return;
  first_.reset();
  second_.reset();  // joins the checking thread before the flag is cleared
  isSecondServiceInit.store(false);
}

void MyAnalytics::LogEvent(const std::string& eventName) {
  if (first_) first_->LogEvent(eventName);
  if (second_ && isSecondServiceInit.load()) second_->LogEvent(eventName);
}

void MyAnalytics::LogEvent(const std::string& eventName, bool timed) {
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
