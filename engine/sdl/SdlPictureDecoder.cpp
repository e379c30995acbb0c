#include "engine/sdl/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace tt {
namespace {

uint32_t Big32(const unsigned char* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint32_t Big16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

/// Width and height as the file declares them; false when the header is not a PNG or
/// JPEG one.
bool DeclaredSize(std::string_view bytes, uint32_t& w, uint32_t& h) {
  auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  if (n >= 24 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0 &&
      std::memcmp(p + 12, "IHDR", 4) == 0) {
    w = Big32(p + 16);
    h = Big32(p + 20);
    return true;
  }
  if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
    size_t i = 2;
    while (i + 9 < n) {
      if (p[i] != 0xFF) return false;
      unsigned char marker = p[i + 1];
      // Start-of-frame markers carry the size; 0xC4, 0xC8 and 0xCC are other tables.
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        h = Big16(p + i + 5);
        w = Big16(p + i + 7);
        return true;
      }
      i += 2 + Big16(p + i + 2);
    }
  }
  return false;
}

/// Whether the file runs to its end: a PNG's chunks up to IEND, a JPEG's end-of-image
/// marker. A picture cut short in transfer is refused here, before the image library
/// prints its own complaints about it.
bool Complete(std::string_view bytes) {
  auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  if (p[0] == 0x89) {
    for (size_t at = 8; at + 12 <= n;) {
      size_t length = Big32(p + at);
      if (length > n - at - 12) return false;
      if (std::memcmp(p + at + 4, "IEND", 4) == 0) return true;
      at += 12 + length;
    }
    return false;
  }
  // Some writers pad a JPEG after its end marker.
  for (size_t i = n - 1; i > 0 && i + 32 > n; --i)
    if (p[i - 1] == 0xFF && p[i] == 0xD9) return true;
  return false;
}

}  // namespace

bool DecodePicture(std::string_view bytes, DecodedPicture& out, std::string& error) {
  uint32_t w = 0, h = 0;
  if (!DeclaredSize(bytes, w, h)) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
    error = "picture size " + std::to_string(w) + "x" + std::to_string(h) + " refused";
    return false;
  }
  if (!Complete(bytes)) {
    error = "picture cut short (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = std::string("picture does not decode: ") + IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("picture does not convert: ") + SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace tt
