#pragma once
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/LinkOpener.h"

namespace tt {

/// Opens nothing: writes each link to the log and keeps it. Headless runs use it (so a
/// scripted tap never starts a browser) and so do tests, to see what would open.
class LinkLog : public LinkOpener {
 public:
  struct Opened {
    std::string link;
    std::string storePackage;  ///< empty for a plain link
  };

  bool OpenUrl(const std::string& url) override {
    Log::Info("Would open ", url);
    opened.push_back({url, {}});
    return true;
  }
  bool OpenInStoreApp(const std::string& link, const std::string& storePackage) override {
    Log::Info("Would open ", link, " in ", storePackage);
    opened.push_back({link, storePackage});
    return true;
  }

  std::vector<Opened> opened;
};

}  // namespace tt
