#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/ui/TextRasterizer.h"

struct _TTF_Font;

namespace tt {

/// Text through SDL_ttf with a font that has Chinese glyphs. The font file is, in order:
/// the given path, the TOYTOWN_FONT environment variable, or what fontconfig finds for
/// "WenQuanYi Micro Hei".
class SdlTextRasterizer : public TextRasterizer {
 public:
  /// Null, with one logged line, when no usable font is found.
  static std::unique_ptr<SdlTextRasterizer> Create(const std::string& fontPath = "");
  ~SdlTextRasterizer() override;
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  const std::string& fontPath() const { return path_; }
  std::shared_ptr<Texture> Render(std::string_view utf8, int pixelSize, int wrapWidth) override;

 private:
  explicit SdlTextRasterizer(std::string path) : path_(std::move(path)) {}
  _TTF_Font* FontOfSize(int pixelSize);

  std::string path_;
  std::map<int, _TTF_Font*> fonts_;
};

/// The font file fontconfig gives for a family name; empty when there is none.
std::string FindFontFile(const std::string& family);

}  // namespace tt
