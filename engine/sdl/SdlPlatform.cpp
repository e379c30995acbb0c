/*
 * Answers the engine's preference-folder, locale and link requests with SDL calls, copying SDL's
 * strings before freeing them.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

namespace tt {

std::string SdlPlatform::PrefPath(const std::string& org, const std::string& app) {
  char* path = SDL_GetPrefPath(org.c_str(), app.c_str());
  if (!path) return {};
  std::string out = path;
  SDL_free(path);
  return out;
}

std::vector<std::string> SdlPlatform::PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // The array ends at an entry with a null language. "en" with country "US" becomes "en-US";
  // without a country it stays "en".
  for (SDL_Locale* l = locales; l->language; ++l) {
    std::string code = l->language;
    if (l->country) code += std::string("-") + l->country;
    out.push_back(std::move(code));
  }
  SDL_free(locales);
  return out;
}

bool SdlPlatform::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool SdlPlatform::OpenInStoreApp(const std::string&, const std::string&) { return false; }

}  // namespace tt
