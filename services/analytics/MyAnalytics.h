#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "services/analytics/CheckedAnalyticsService.h"
#include "services/analytics/KeyedAnalyticsService.h"

namespace tt {

/// Where the analytics services keep their events and the first one's key. Filled from
/// the settings; the key is never written anywhere.
struct AnalyticsSettings {
  std::string apiKey;
  std::filesystem::path folder;  ///< the per-user data folder
};

/// The only way the game reports events. Its node survives engine scene loads; the
/// services start on its first frame and stop when it is destroyed.
class MyAnalytics : public Component {
 public:
  static void Bind(TypeBuilder<MyAnalytics>& t);

  /// Given before the component's first frame; otherwise its first frame takes the
  /// "analytics_key" setting and the per-user data folder of the prefs.
  static void Configure(AnalyticsSettings settings);

  /// A plain event: to the first service, and to the second once it is ready.
  static void LogEvent(const std::string& eventName);
  /// Starts a timed event on the first service (the game always passes true; false sends
  /// it as a plain event to the first service only).
  static void LogEvent(const std::string& eventName, bool timed);
  static void EndTimeEvent(const std::string& eventName);

  /// Set from the second service's checking thread once its dependencies are there.
  static inline std::atomic<bool> isSecondServiceInit{false};

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static AnalyticsSettings FromPlatform();
  static inline Ref<MyAnalytics> owner_;
  static inline std::optional<AnalyticsSettings> settings_;
  static inline std::unique_ptr<KeyedAnalyticsService> first_;
  static inline std::unique_ptr<CheckedAnalyticsService> second_;
};

}  // namespace tt
