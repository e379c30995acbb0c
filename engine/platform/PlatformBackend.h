#pragma once
#include <string>
#include <vector>

namespace tt {

/// What prefs, settings and device information need from the operating system. The SDL
/// back end (engine/sdl/SdlPlatform) is the real one; tests give their own paths and
/// locales.
class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  /// The per-user data folder, created if needed, ending in a separator; "" when the
  /// system has none.
  virtual std::string PrefPath(const std::string& org, const std::string& app) = 0;
  /// The user's languages in preference order ("zh-CN", "en"...); may be empty.
  virtual std::vector<std::string> PreferredLocales() = 0;
};

/// Kept stable so the per-user folder does not move between releases.
inline constexpr const char* kPrefOrg = "toytown";
inline constexpr const char* kPrefApp = "toytown";

}  // namespace tt
