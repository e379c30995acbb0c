#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace tt {

/// A picture a back end can draw: a file (SVG or PNG) read lazily by the back end, or
/// RGBA pixels made in memory (text, generated shapes). The width and height are the
/// natural size in pixels, known without any back end so that sprites can be measured.
class Texture : public Object {
 public:
  enum class Kind { Svg, Png, Pixels };

  static std::shared_ptr<Texture> FromFile(std::string path, Kind kind, int width, int height);
  /// `rgba` holds width * height * 4 bytes, rows from the top.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

  Kind kind() const { return kind_; }
  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// Replaces the pixels; back ends see the new version and upload again.
  void SetPixels(int width, int height, std::vector<uint8_t> rgba);
  uint32_t pixelsVersion() const { return pixelsVersion_; }

 private:
  Kind kind_ = Kind::Pixels;
  std::string path_;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  uint32_t pixelsVersion_ = 0;
};

}  // namespace tt
