/*
 * Looks up one pixel of an RGBA8 picture, answering Color::clear() for coordinates outside it.
 */
#include "engine/render/RenderBackend.h"

namespace tt {

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Color::FromRgba8(p[0], p[1], p[2], p[3]);
}

}  // namespace tt
