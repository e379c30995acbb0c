#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tt {

class PlatformBackend;
class Settings;

/// A calendar time broken into fields (month 1-12, dayOfWeek 0 = Sunday).
struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, dayOfWeek = 0;
};

/// Device information: screen size, model, system language and clocks.
class Device {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  /// `backend` gives the preferred locales (read once); `settings` the desktop model.
  Device(PlatformBackend* backend, const Settings* settings);
  static Device* Current();
  void MakeCurrent();
  ~Device();

  /// Set by whoever owns the window; 1920x1080 until then.
  void SetScreenSize(int width, int height);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  /// TOYTOWN_DEVICE_MODEL, else the "device_model" setting, else "desktop".
  std::string model() const;

  /// The first preferred language's code ("zh", "en"...), lower case; "en" when the
  /// system tells none. --lang overrides it.
  std::string systemLanguage() const;
  /// Only "zh" and "en" are accepted; false (logged) otherwise.
  bool SetLanguageOverride(const std::string& lang);
  bool IsChinese() const { return systemLanguage() == "zh"; }

  /// Tests set a fixed clock; the system clock by default.
  void SetClock(Clock clock);
  DateTime LocalNow() const;
  DateTime UtcNow() const;

 private:
  PlatformBackend* backend_;
  const Settings* settings_;
  int width_ = 1920;
  int height_ = 1080;
  std::string language_;
  std::string override_;
  Clock clock_;
};

}  // namespace tt
