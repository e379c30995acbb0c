// Writes a text in the town's font as a PNG picture: a coloured fill with an outline of
// the fill's own hue, on a transparent ground, as the rest of the town's art looks.
//
//   lettering --text TEXT --out FILE.png [--size PX] [--fill #rrggbb] [--font FILE]
//
// The font defaults to the one the game draws its texts with (WenQuanYi Micro Hei,
// found through fontconfig, or TOYTOWN_FONT).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

std::string DefaultFont() {
  if (const char* f = std::getenv("TOYTOWN_FONT")) return f;
  std::string path;
  if (FILE* p = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei'", "r")) {
    char buf[512];
    while (fgets(buf, sizeof buf, p)) path += buf;
    pclose(p);
  }
  return path;
}

bool ParseColour(const std::string& hex, SDL_Color& c) {
  if (hex.size() != 7 || hex[0] != '#') return false;
  unsigned v = std::stoul(hex.substr(1), nullptr, 16);
  c = {Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string text, out, font, fill = "#f5a623";
  int size = 64;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--text") text = v;
    else if (a == "--out") out = v;
    else if (a == "--size") size = std::atoi(v.c_str());
    else if (a == "--fill") fill = v;
    else if (a == "--font") font = v;
  }
  SDL_Color inner;
  if (text.empty() || out.empty() || size <= 0 || !ParseColour(fill, inner)) {
    std::cerr << "usage: lettering --text TEXT --out FILE.png [--size PX] [--fill #rrggbb]\n";
    return 2;
  }
  if (font.empty()) font = DefaultFont();
  if (TTF_Init() != 0) {
    std::cerr << "lettering: " << TTF_GetError() << "\n";
    return 1;
  }
  TTF_Font* face = TTF_OpenFont(font.c_str(), size);
  TTF_Font* edge = TTF_OpenFont(font.c_str(), size);
  if (!face || !edge) {
    std::cerr << "lettering: cannot open the font '" << font << "'\n";
    return 1;
  }
  const int outline = std::max(2, size / 16);
  TTF_SetFontOutline(edge, outline);
  SDL_Color dark{Uint8(inner.r * 0.6), Uint8(inner.g * 0.6), Uint8(inner.b * 0.6), 255};
  SDL_Surface* back = TTF_RenderUTF8_Blended(edge, text.c_str(), dark);
  SDL_Surface* front = TTF_RenderUTF8_Blended(face, text.c_str(), inner);
  if (!back || !front) {
    std::cerr << "lettering: " << TTF_GetError() << "\n";
    return 1;
  }
  SDL_Rect at{outline, outline, front->w, front->h};
  SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(front, nullptr, back, &at);
  int rc = IMG_SavePNG(back, out.c_str());
  SDL_FreeSurface(front);
  SDL_FreeSurface(back);
  TTF_CloseFont(face);
  TTF_CloseFont(edge);
  TTF_Quit();
  if (rc != 0) {
    std::cerr << "lettering: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
