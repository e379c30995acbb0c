/*
 * Turns a PNG file into pixels by drawing it once over black on an offscreen renderer of the same
 * size, and compares pixels with expected colours within a small tolerance.
 */
#include "tests/support/Pixels.h"

#include <cmath>

#include "engine/render/SpriteFile.h"
#include "engine/sdl/SdlRenderer.h"

namespace tt::test {

PixelImage ReadPng(const std::filesystem::path& file) {
  PixelImage img;
  auto info = ReadImageInfo(file.string());
  if (!info) return img;
  auto tex = Texture::FromFile(file.string(), Texture::Kind::Png, info->width, info->height);
  auto r = SdlRenderer::CreateOffscreen(info->width, info->height);
  if (!r) return img;
  r->BeginFrame(Color::black());
  SpriteDraw d;
  d.texture = tex.get();
  // Equal source and target rectangles keep the drawing at one image pixel per output pixel.
  d.source = d.dest = {0, 0, static_cast<float>(info->width), static_cast<float>(info->height)};
  r->DrawSprite(d);
  r->EndFrame();
  r->ReadPixels(img);
  return img;
}

bool Near(Color c, int r, int g, int b) {
  // For example 0.5 becomes 127.5, which is close to 133 but not to 134.
  auto close = [](float v, int want) { return std::abs(v * 255 - want) <= 6; };
  return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

bool AnyNear(const PixelImage& img, int x0, int y0, int x1, int y1, int r, int g, int b) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (Near(img.At(x, y), r, g, b)) return true;
  return false;
}

}  // namespace tt::test
