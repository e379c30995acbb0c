#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Device.h"

namespace tt {

/// The app-information service's answer: pictures are paths below `baseUrl`.
struct AppInfoAnswer {
  struct App {
    std::string icon;
    std::string link;
  };
  std::string baseUrl;
  std::vector<App> apps;
  std::string more;

  /// Missing or mistyped fields read as empty; none when the text is no JSON object
  /// (`error` says why).
  static std::optional<AppInfoAnswer> Parse(std::string_view text, std::string& error);
};

/// The more-apps request's pieces, kept apart from the title so each can be tested.
namespace MoreApps {

/// The hour, minute and second of a UTC time written one after another without
/// leading zeros: 9:05:07 gives "957".
std::string CacheStamp(const DateTime& utc);
/// A tablet: a screen narrower than 1.5 : 1, or a device model starting with "pad".
bool IsPad(int screenWidth, int screenHeight, const std::string& model);
/// The info request: the endpoint with "app_id" = store id + "=" + platform and
/// "_cache" = the stamp, each value escaped for a query.
std::string InfoUrl(const std::string& endpoint, const std::string& storeId,
                    const std::string& platform, const std::string& cache);

}  // namespace MoreApps
}  // namespace tt
