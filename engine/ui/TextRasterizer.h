#pragma once
#include <memory>
#include <string_view>

namespace tt {

class Texture;

/// Turns a string into a picture of white glyphs on transparency (colour is applied when
/// drawn). The SDL_ttf back end lives in engine/sdl.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  /// UTF-8 text at `pixelSize`, wrapped at `wrapWidth` pixels (0: no wrapping). Null
  /// when nothing can be drawn (empty text).
  virtual std::shared_ptr<Texture> Render(std::string_view utf8, int pixelSize, int wrapWidth) = 0;
};

}  // namespace tt
