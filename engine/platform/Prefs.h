#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tt {

class PlatformBackend;

/// The persistent key-value store: integer and string keys in one JSON file. Every
/// change is written at once, atomically (temporary file, flush, rename), so a crash
/// leaves the old file or the new one, never half of one. A file that is corrupt,
/// unreadable, too large or too deeply nested is reported once and renamed to
/// "<file>.refused", and every key starts from its default.
class Prefs {
 public:
  explicit Prefs(std::filesystem::path file);
  /// "prefs.json" in the per-user folder the back end gives.
  static std::filesystem::path DefaultFile(PlatformBackend& backend);
  static Prefs* Current();
  void MakeCurrent();
  ~Prefs();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  /// Writes the file; false (logged) when it could not be replaced. Values stay in
  /// memory either way.
  bool Save();

  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

/// Replaces `path` with `bytes` through a temporary file beside it.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace tt
