#pragma once
#include <string>

namespace tt {

/// How the game leaves itself: web and store links opened by the system. The SDL back
/// end (engine/sdl/SdlPlatform) is the desktop one; an Android back end adds the store
/// intent; tests record what would open.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  /// Hands the link to the system's handler; false when none took it.
  virtual bool OpenUrl(const std::string& url) = 0;
  /// A view intent for `link` aimed at one store app (`storePackage`); false where the
  /// platform has no such thing (the desktop).
  virtual bool OpenInStoreApp(const std::string& link, const std::string& storePackage) = 0;

  /// The one in use; null before the program installs one (nothing then opens).
  static LinkOpener* Current() { return current_; }
  static void SetCurrent(LinkOpener* opener) { current_ = opener; }

 private:
  static inline LinkOpener* current_ = nullptr;
};

}  // namespace tt
