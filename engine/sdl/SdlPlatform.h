#pragma once
#include "engine/platform/PlatformBackend.h"

namespace tt {

/// The SDL implementation of the operating-system calls prefs and device use.
class SdlPlatform : public PlatformBackend {
 public:
  std::string PrefPath(const std::string& org, const std::string& app) override;
  std::vector<std::string> PreferredLocales() override;
};

}  // namespace tt
