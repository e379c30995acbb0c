#pragma once
#include <filesystem>

#include "engine/render/RenderBackend.h"

namespace tt::test {

/// The PNG's pixels, read back through the SDL renderer; empty when it cannot be read.
PixelImage ReadPng(const std::filesystem::path& file);
/// Whether the colour is within 6 of (r, g, b) in every channel, on the 0..255 scale.
bool Near(Color c, int r, int g, int b);
/// Whether some pixel in the box [x0, x1) x [y0, y1) is near the colour.
bool AnyNear(const PixelImage& img, int x0, int y0, int x1, int y1, int r, int g, int b);

}  // namespace tt::test
