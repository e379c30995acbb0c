#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace tt {

struct ImageInfo {
  Texture::Kind kind;
  int width;
  int height;
};

/// Reads the natural pixel size of an SVG (its root element's width and height, or its
/// viewBox) or a PNG (its header), without decoding the picture. Null, with a logged
/// error, when the file is missing or not understood.
std::optional<ImageInfo> ReadImageInfo(const std::string& path);

/// A sprite over the whole picture in `path`; its texture is loaded by the back end when
/// first drawn. Null, with a logged error, when the file cannot be read.
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& path, Vec2 pivot = {0.5f, 0.5f},
                                       float pixelsPerUnit = 100);

}  // namespace tt
