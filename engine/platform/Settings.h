#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// Deployment settings that are no part of the game's logic: store id, developer page,
/// app-information endpoint, alert plug-in class, analytics key, desktop device model.
/// content/settings.json names every setting (empty by default); a user settings file
/// and then the command line (--set key=value) override them. Values of key-like
/// settings never reach a log.
class Settings {
 public:
  static Settings* Current();
  void MakeCurrent();
  ~Settings();

  /// The defaults; false (logged) when the file is missing, does not parse or holds
  /// something other than names to strings; what could be read is kept.
  bool LoadDefaults(const std::filesystem::path& file);
  /// A user's overrides; a missing file is fine, an unknown setting is reported.
  bool LoadOverrides(const std::filesystem::path& file);
  /// Takes every "--set key=value" pair out of the arguments; returns the others.
  std::vector<std::string> ApplyArguments(const std::vector<std::string>& args);

  std::string Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  /// Sets a known setting; false (reported, value not shown) for an unknown one.
  bool Set(std::string_view key, std::string value, std::string_view source);

  /// Every setting as "key=value" lines for logs, key-like values hidden.
  std::string Describe() const;
  static bool IsSecret(std::string_view key);

 private:
  bool LoadFile(const std::filesystem::path& file, bool defaults);
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tt
