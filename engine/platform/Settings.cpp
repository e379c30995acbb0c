/*
 * Holds named string settings in one map, filled in layers. The defaults file is the layer that
 * creates names; the user's file and the command line go through Set, which changes only names
 * already there. LoadDefaults therefore has to run before LoadOverrides and ApplyArguments, or
 * their values are refused as unknown. A later layer overwrites an earlier one.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/reflection/ContentJson.h"

namespace tt {
namespace {
Settings* g_current = nullptr;
}

Settings* Settings::Current() { return g_current; }
void Settings::MakeCurrent() { g_current = this; }
// Clears the pointer only if it still names this object, so another Settings made current since
// then stays current.
Settings::~Settings() {
  if (g_current == this) g_current = nullptr;
}

// Matches anywhere in the name, ignoring case: "AnalyticsKey" is lowered to "analyticskey" and
// contains "key".
bool Settings::IsSecret(std::string_view key) {
  std::string k(key);
  std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"key", "secret", "token", "password"})
    if (k.find(word) != std::string::npos) return true;
  return false;
}

bool Settings::LoadDefaults(const std::filesystem::path& file) { return LoadFile(file, true); }

bool Settings::LoadOverrides(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  return LoadFile(file, false);
}

bool Settings::LoadFile(const std::filesystem::path& file, bool defaults) {
  ParseError err;
  // The user's file is bounded as the prefs are; the shipped one is content.
  auto json = defaults ? LoadContentFile(file, &err) : LoadUserFile(file, &err);
  if (!json) {
    // The settings are no part of the game: a broken file leaves them empty, as shipped.
    Log::Error(defaults ? "settings file does not parse, going on without it: "
                        : "user settings file does not parse: ",
               err.ToString());
    return false;
  }
  if (!json->is_object()) {
    Log::Error(file.string(), ": settings are an object of names to strings");
    return false;
  }
  bool ok = true;
  for (auto it = json->begin(); it != json->end(); ++it) {
    if (!it->is_string()) {
      Log::Error(file.string(), ": the setting \"", it.key(), "\" must be a string");
      ok = false;
      continue;
    }
    // Defaults may add names, overrides may not. Set stands before "&& ok" so that it still runs
    // after an earlier entry has failed.
    if (defaults)
      values_[it.key()] = it->get<std::string>();
    else
      ok = Set(it.key(), it->get<std::string>(), file.string()) && ok;
  }
  return ok;
}

std::vector<std::string> Settings::ApplyArguments(const std::vector<std::string>& args) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--set") {
      rest.push_back(args[i]);
      continue;
    }
    // Only "--set" itself is dropped here; the argument after it is then looked at on its own and
    // may end up in the returned list.
    if (i + 1 >= args.size() || args[i + 1].find('=') == std::string::npos) {
      Log::Error("--set needs key=value");
      continue;
    }
    const std::string& pair = args[++i];
    // Splits at the first '=', so "a=b=c" sets "a" to "b=c", and "a=" sets "a" to an empty value.
    auto eq = pair.find('=');
    Set(pair.substr(0, eq), pair.substr(eq + 1), "the command line");
  }
  return rest;
}

std::string Settings::Get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

bool Settings::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

bool Settings::Set(std::string_view key, std::string value, std::string_view source) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // Only the name is shown: a mistyped key may hold a secret value.
    Log::Error("unknown setting \"", key, "\" in ", source, " (not applied)");
    return false;
  }
  it->second = std::move(value);
  return true;
}

std::string Settings::Describe() const {
  std::string out;
  for (auto& [k, v] : values_) {
    out += k + "=";
    if (IsSecret(k))
      out += v.empty() ? "(empty)" : "(set, hidden)";
    else
      out += v;
    out += "\n";
  }
  return out;
}

}  // namespace tt
