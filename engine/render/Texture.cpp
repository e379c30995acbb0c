/*
 * Makes textures either from a file path with a known size, leaving the reading to the back end,
 * or from RGBA pixels, which go through the check in SetPixels.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"

namespace tt {

std::shared_ptr<Texture> Texture::FromFile(std::string path, Kind kind, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->kind_ = kind;
  t->path_ = std::move(path);
  t->width_ = width;
  t->height_ = height;
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto t = std::make_shared<Texture>();
  t->SetPixels(width, height, std::move(rgba));
  return t;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  // Negative sizes are ruled out before the cast, which makes the product size_t rather than int.
  // A 2x3 picture needs 24 bytes.
  if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Error("Texture pixels of ", rgba.size(), " bytes do not match ", width, "x", height,
               "; the texture is left empty");
    width = height = 0;
    rgba.clear();
  }
  kind_ = Kind::Pixels;
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  // Raised for rejected pixels too, so back ends also notice that the texture became empty.
  ++pixelsVersion_;
}

}  // namespace tt
