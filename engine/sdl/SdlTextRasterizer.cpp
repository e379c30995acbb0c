/*
 * Draws UTF-8 text into textures with SDL_ttf. Create settles on one font file, starts the library
 * and proves that the font opens; Render then opens each further pixel size on demand and keeps it
 * in fonts_ until the rasterizer is destroyed.
 */
#include "engine/sdl/SdlTextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace tt {

std::string FindFontFile(const std::string& family) {
  // The family is ours, never outside input; quoted for the shell all the same.
  std::string quoted = "'";
  // A quote inside the name closes the string, adds an escaped quote and reopens it: it's becomes
  // 'it'\''s'.
  for (char c : family) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  std::string cmd = "fc-match -f '%{family}\\n%{file}' " + quoted + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  // fontconfig answers an unknown family with some other font: only take the one asked for.
  size_t newline = out.find('\n');
  // The first line is the family and the rest is the file path. A substring match suffices, as a
  // font may list several family names.
  if (newline == std::string::npos || out.substr(0, newline).find(family) == std::string::npos)
    return "";
  return out.substr(newline + 1);
}

std::unique_ptr<SdlTextRasterizer> SdlTextRasterizer::Create(const std::string& fontPath) {
  // The caller's path wins, then the environment variable, then fontconfig.
  std::string path = fontPath;
  if (path.empty())
    if (const char* env = std::getenv("TOYTOWN_FONT")) path = env;
  if (path.empty()) path = FindFontFile("WenQuanYi Micro Hei");
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    Log::Error("No font with Chinese glyphs found (",
               path.empty() ? std::string("fontconfig knows no WenQuanYi Micro Hei: install "
                                          "fonts-wqy-microhei or set TOYTOWN_FONT")
                            : path + " is not a file",
               "); texts will not be drawn");
    return nullptr;
  }
  // SDL_ttf counts its users; each rasterizer holds one.
  if (TTF_Init() != 0) {
    Log::Error("Cannot start SDL_ttf: ", TTF_GetError(), "; texts will not be drawn");
    return nullptr;
  }
  // From here the destructor balances TTF_Init, also when the test below fails.
  auto r = std::unique_ptr<SdlTextRasterizer>(new SdlTextRasterizer(path));
  // Opening one size shows that the file is a usable font; that size stays cached.
  if (!r->FontOfSize(16)) {
    Log::Error("Cannot open the font ", path, ": ", TTF_GetError(), "; texts will not be drawn");
    return nullptr;
  }
  return r;
}

SdlTextRasterizer::~SdlTextRasterizer() {
  // Fonts must be closed while SDL_ttf is still running.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// A size that fails to open is not stored, so the next call tries it again.
TTF_Font* SdlTextRasterizer::FontOfSize(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  if (font) fonts_[pixelSize] = font;
  return font;
}

std::shared_ptr<Texture> SdlTextRasterizer::Render(std::string_view utf8, int pixelSize,
                                                   int wrapWidth) {
  if (utf8.empty() || pixelSize <= 0) return nullptr;
  TTF_Font* font = FontOfSize(pixelSize);
  if (!font) return nullptr;
  // A string_view need not end in a null byte, which SDL_ttf requires.
  std::string text(utf8);
  // White glyphs take on exactly the colour a draw multiplies them by.
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                      static_cast<Uint32>(wrapWidth));
  if (!drawn) {
    Log::Error("Cannot draw the text \"", text, "\": ", TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Rows are copied singly to leave out any padding the surface has at their ends.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  auto texture = Texture::FromPixels(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace tt
