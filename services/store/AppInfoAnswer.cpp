/*
 * Reads the app-information answer from JSON and builds the request that asks for it. Parse turns
 * text into an AppInfoAnswer, using Text so that absent or non-string fields become empty. The
 * MoreApps functions work on their arguments alone, with Escaped encoding the query values.
 */
#include "services/store/AppInfoAnswer.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace tt {
namespace {

std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Escaped(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep the table index within 0 to 15 for non-ASCII text; "=" is 0x3D and becomes
  // "%3D".
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::optional<AppInfoAnswer> AppInfoAnswer::Parse(std::string_view text, std::string& error) {
  // With exceptions switched off, bad text yields a discarded value, tested below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = j.is_discarded() ? "the answer is no JSON" : "the answer is no JSON object";
    return std::nullopt;
  }
  AppInfoAnswer d;
  d.baseUrl = Text(j, "baseUrl");
  d.more = Text(j, "more");
  if (auto apps = j.find("apps"); apps != j.end() && apps->is_array()) {
    for (const auto& a : *apps) {
      if (!a.is_object()) {
        // A blank entry holds the place, so later apps keep their index in the answer.
        d.apps.push_back({});
        continue;
      }
      d.apps.push_back({Text(a, "icon"), Text(a, "link")});
    }
  }
  return d;
}

namespace MoreApps {

std::string CacheStamp(const DateTime& utc) {
  return std::to_string(utc.hour) + std::to_string(utc.minute) + std::to_string(utc.second);
}

bool IsPad(int screenWidth, int screenHeight, const std::string& model) {
  std::string m = model;
  std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return std::tolower(c); });
  auto first = m.find_first_not_of(" \t\r\n");
  m = first == std::string::npos ? std::string() : m.substr(first);
  // 1024 by 768 gives 1.33 and counts as narrow, 1920 by 1080 gives 1.78 and does not; a zero
  // height skips the division.
  bool narrow = screenHeight > 0 && static_cast<float>(screenWidth) / screenHeight < 1.5f;
  return narrow || m.rfind("pad", 0) == 0;
}

std::string InfoUrl(const std::string& endpoint, const std::string& storeId,
                    const std::string& platform, const std::string& cache) {
  // An endpoint that already has a query is extended with "&".
  char joiner = endpoint.find('?') == std::string::npos ? '?' : '&';
  return endpoint + joiner + "app_id=" + Escaped(storeId + "=" + platform) +
         "&_cache=" + Escaped(cache);
}

}  // namespace MoreApps
}  // namespace tt
