/*
 * Holds preferences as one JSON object in memory, read from disk on construction. Getters look
 * only at that object and fall back to the caller's default; a setter changes it and then rewrites
 * the whole file through WriteFileAtomically. A file that cannot be used is moved aside, so later
 * saves start a new one.
 */
#include "engine/platform/Prefs.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/reflection/ContentJson.h"

namespace tt {
namespace {
Prefs* g_current = nullptr;
}

// Writes a sibling ".tmp" file, pushes it to disk, then renames it over the target. The rename
// replaces the old file in one step, so a failure before it leaves the previous contents in place.
// Being in the same folder keeps both names on one file system, which rename needs.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    Log::Error("cannot write \"", temp.string(), "\": ", std::strerror(errno));
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // `ok` stands on the right of each && so that every call still runs after a failure; fclose
  // above all, or the handle would leak.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  Log::Error("cannot replace \"", path.string(), "\": ", std::strerror(errno));
  std::remove(temp.c_str());
  return false;
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Prefs::~Prefs() {
  // Another Prefs may have been made current since, and it must stay so.
  if (g_current == this) g_current = nullptr;
}

std::filesystem::path Prefs::DefaultFile(PlatformBackend& backend) {
  std::string folder = backend.PrefPath(kPrefOrg, kPrefApp);
  if (folder.empty()) {
    Log::Error("no per-user folder; prefs are kept in the working folder");
    return "prefs.json";
  }
  return std::filesystem::path(folder) / "prefs.json";
}

Prefs* Prefs::Current() { return g_current; }
void Prefs::MakeCurrent() { g_current = this; }

void Prefs::Load() {
  std::error_code ec;
  // With an error code, exists() returns false on failure instead of throwing, so a path that
  // cannot be examined also counts as a first run.
  if (!std::filesystem::exists(file_, ec)) return;  // first run
  ParseError err;
  std::optional<Json> json = LoadUserFile(file_, &err);
  if (json && json->is_object()) {
    values_ = std::move(*json);
    return;
  }
  // A file holding [1, 2] parses without an error, so one is filled in here for the log.
  if (json) err = {file_.string(), 1, 1, "is not a JSON object"};
  // Set aside, not overwritten: the next start begins afresh and the bad file can still
  // be looked at.
  std::filesystem::path aside = file_;
  aside += ".refused";
  std::filesystem::rename(file_, aside, ec);
  Log::Error("prefs file refused (", err.ToString(), "); ",
             ec ? "it could not be set aside (" + ec.message() + ")"
                : "set aside as \"" + aside.filename().string() + "\"",
             "; starting from defaults");
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return defaultValue;
  auto v = it->get<long long>();
  // Read wide first, so a stored 3000000000 gives the default rather than a truncated int.
  return v < INT_MIN || v > INT_MAX ? defaultValue : static_cast<int>(v);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  // Nothing is converted: a number stored under this key also gives the default.
  return it == values_.end() || !it->is_string() ? defaultValue : it->get<std::string>();
}

bool Prefs::HasKey(const std::string& key) const { return values_.contains(key); }

void Prefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Save();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Save();
}

void Prefs::DeleteKey(const std::string& key) {
  // erase returns how many entries went, so deleting an absent key costs no disk write.
  if (values_.erase(key)) Save();
}

bool Prefs::Save() {
  // Replacement characters keep a bad UTF-8 string from making dump() throw.
  return WriteFileAtomically(file_,
                             values_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace tt
