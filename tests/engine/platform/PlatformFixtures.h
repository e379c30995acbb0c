/*
 * Gives the platform tests a scratch folder on disk and a back end with scripted answers. A test
 * writes files into a TempDir or points code at its path, and sets FakeBackend's public fields
 * before handing it over.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/platform/PlatformBackend.h"

namespace tt::test {

/// A fresh temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("tt-platform-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so the file is closed before Write returns.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    // A missing file reads as an empty string.
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path path_;
};

/// A back end with the folder and languages a test chooses.
class FakeBackend : public PlatformBackend {
 public:
  std::string folder;
  std::vector<std::string> locales;
  int localeCalls = 0;
  std::string PrefPath(const std::string&, const std::string&) override { return folder; }
  std::vector<std::string> PreferredLocales() override {
    ++localeCalls;
    return locales;
  }
};

}  // namespace tt::test
