#pragma once
#include <filesystem>
#include <mutex>
#include <nlohmann/json_fwd.hpp>

namespace tt {

/// Appends one JSON record a line to a file, creating the file on first write.
/// Safe to call from several threads.
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}
  const std::filesystem::path& path() const { return path_; }
  /// False (with one logged error per file) when the line could not be written.
  bool Append(const nlohmann::json& record);

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  bool reportedFailure_ = false;
};

}  // namespace tt
