/*
 * Answers questions about the screen, model, language and time. The language is worked out once in
 * the constructor, and a later override takes precedence over it. Both calendar calls read the
 * same replaceable clock, so a fixed clock governs local and UTC time alike. Current() is a plain
 * pointer without ownership, set by MakeCurrent.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Settings.h"

namespace tt {
namespace {

Device* g_current = nullptr;

// Keeps the part before the first separator: "zh-CN" gives "zh", "en_US.UTF-8" gives "en".
std::string LanguageOf(const std::string& locale) {
  std::string lang;
  for (char c : locale) {
    if (c == '-' || c == '_' || c == '.') break;
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lang;
}

// std::tm counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 becomes year
// 2000, month 1.
DateTime Broken(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

}  // namespace

Device::Device(PlatformBackend* backend, const Settings* settings)
    : backend_(backend),
      settings_(settings),
      clock_([] { return std::chrono::system_clock::now(); }) {
  // Asked once: the system call is slow on some platforms and the answer does not change.
  if (backend_)
    for (auto& locale : backend_->PreferredLocales()) {
      language_ = LanguageOf(locale);
      // A locale that yields no code is passed over in favour of the next one.
      if (!language_.empty()) break;
    }
  if (language_.empty()) language_ = "en";
}

Device* Device::Current() { return g_current; }
void Device::MakeCurrent() { g_current = this; }
Device::~Device() {
  // Clears the pointer only if it is still this device, so destroying a replaced one leaves its
  // successor current.
  if (g_current == this) g_current = nullptr;
}

void Device::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("Device: ignoring a screen size of ", width, "x", height);
    return;
  }
  width_ = width;
  height_ = height;
}

std::string Device::model() const {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TOYTOWN_DEVICE_MODEL"); env && *env) return env;
  if (settings_) {
    std::string fromSettings = settings_->Get("device_model");
    if (!fromSettings.empty()) return fromSettings;
  }
  return "desktop";
}

std::string Device::systemLanguage() const { return override_.empty() ? language_ : override_; }

bool Device::SetLanguageOverride(const std::string& lang) {
  if (lang != "zh" && lang != "en") {
    Log::Error("--lang takes zh or en, not \"", lang, "\"");
    return false;
  }
  override_ = lang;
  return true;
}

void Device::SetClock(Clock clock) {
  // Calling an empty std::function throws, so an empty clock restores the system one.
  clock_ = clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); });
}

DateTime Device::LocalNow() const {
  std::time_t t = std::chrono::system_clock::to_time_t(clock_());
  std::tm parts{};
  localtime_r(&t, &parts);
  return Broken(parts);
}

DateTime Device::UtcNow() const {
  std::time_t t = std::chrono::system_clock::to_time_t(clock_());
  std::tm parts{};
  gmtime_r(&t, &parts);
  return Broken(parts);
}

}  // namespace tt
