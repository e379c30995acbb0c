#pragma once
#include "engine/platform/LinkOpener.h"
#include "engine/platform/PlatformBackend.h"

namespace tt {

/// The SDL implementation of the operating-system calls prefs, device and links use.
class SdlPlatform : public PlatformBackend, public LinkOpener {
 public:
  std::string PrefPath(const std::string& org, const std::string& app) override;
  std::vector<std::string> PreferredLocales() override;
  bool OpenUrl(const std::string& url) override;
  /// The desktop has no store apps to aim at.
  bool OpenInStoreApp(const std::string& link, const std::string& storePackage) override;
};

}  // namespace tt
