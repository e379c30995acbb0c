/*
 * Finds a picture's kind and pixel size from its header or root tag, without decoding the image
 * here, and makes sprites from the result. ReadImageInfo chooses a reader by file extension,
 * LoadSpriteFile wraps the texture in a sprite, and the asset loader supplies the pivot and scale
 * from metadata. A picture that cannot be read is logged at the point of failure and ends as a
 * null sprite.
 */
#include "engine/render/SpriteFile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"

namespace tt {
namespace {

// The limit for either side, 32768 pixels, which also keeps the later casts to int in range.
constexpr uint32_t kLargestSide = 1u << 15;

// Only s is lowered, so the suffix must be given in lower case; "A.PNG" then matches ".png".
bool EndsWith(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i])
      return false;
  return true;
}

std::optional<ImageInfo> ReadPng(std::ifstream& in, const std::string& path) {
  // These bytes cover the signature, the length and type of the first chunk, then the width at
  // offset 16 and the height at 20.
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) {
    Log::Error("PNG \"", path, "\" is too short");
    return std::nullopt;
  }
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, h) || std::string(h + 12, h + 16) != "IHDR") {
    Log::Error("\"", path, "\" is not a PNG file");
    return std::nullopt;
  }
  auto be32 = [&](int at) {
    // PNG stores numbers with the high byte first, so 00 00 01 00 reads as 256. Each byte is
    // widened before the shift, since a high byte of 0x80 or more would not fit a signed int.
    return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) |
           uint32_t(h[at + 3]);
  };
  uint32_t w = be32(16), hgt = be32(20);
  if (w == 0 || hgt == 0 || w > kLargestSide || hgt > kLargestSide) {
    Log::Error("PNG \"", path, "\" has an unusable size ", w, "x", hgt);
    return std::nullopt;
  }
  return ImageInfo{Texture::Kind::Png, static_cast<int>(w), static_cast<int>(hgt)};
}

// The value of attribute `name` inside the text of one start tag.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string::npos) {
    // The name must follow white space, so a search for "width" passes over "stroke-width" and
    // goes on to the next match.
    bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        // The value ends at the same kind of quote that opened it, so it may contain the other
        // kind.
        size_t end = tag.find(tag[p], p + 1);
        if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
      }
      return std::nullopt;
    }
    at = p;
  }
  return std::nullopt;
}

// A length in pixels; percentages and unknown units give nothing (the viewBox decides).
std::optional<float> Length(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  float v = std::strtof(begin, &end);
  // Text without a leading number gives nothing, and writing the test as !(v > 0) turns away NaN
  // along with zero and negatives.
  if (end == begin || !(v > 0) || !std::isfinite(v)) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  if (unit.empty() || unit == "px") return v;
  // CSS puts 96 pixels, 72 points or 6 picas in an inch, so 12pt comes to 16 pixels.
  if (unit == "pt") return v * 4.0f / 3.0f;
  if (unit == "pc") return v * 16.0f;
  if (unit == "in") return v * 96.0f;
  if (unit == "cm") return v * 96.0f / 2.54f;
  if (unit == "mm") return v * 96.0f / 25.4f;
  return std::nullopt;
}

std::optional<ImageInfo> ReadSvg(std::ifstream& in, const std::string& path) {
  std::ostringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  // The root element is the first tag that is not a declaration, comment or doctype.
  size_t at = 0;
  std::string tag;
  while ((at = text.find('<', at)) != std::string::npos) {
    // Comments are skipped whole, because a tag written inside one could otherwise be taken for
    // the root.
    if (text.compare(at, 4, "<!--") == 0) {
      at = text.find("-->", at);
      if (at == std::string::npos) break;
      continue;
    }
    // Moving one character on is enough, as the next search finds the following '<'. Declarations
    // nested inside a doctype are passed over the same way.
    if (text.compare(at, 2, "<?") == 0 || text.compare(at, 2, "<!") == 0) {
      ++at;
      continue;
    }
    size_t end = text.find('>', at);
    if (end != std::string::npos) tag = text.substr(at, end - at);
    break;
  }
  // The character after the name must be white space, so that a longer name beginning with "svg"
  // is refused. A bare <svg> gets through here but fails below for want of a size.
  if (tag.compare(0, 4, "<svg") != 0 ||
      (tag.size() > 4 && !std::isspace(static_cast<unsigned char>(tag[4])))) {
    Log::Error("\"", path, "\" has no <svg> root element");
    return std::nullopt;
  }
  std::optional<float> w, h;
  if (auto a = Attribute(tag, "width")) w = Length(*a);
  if (auto a = Attribute(tag, "height")) h = Length(*a);
  if (!w || !h) {
    if (auto vb = Attribute(tag, "viewBox")) {
      // The numbers may be separated by commas, at which the stream extraction below would stop.
      for (char& c : *vb)
        if (c == ',') c = ' ';
      std::istringstream s(*vb);
      float x, y, vw, vh;
      // A width of 200 with a viewBox of "0 0 100 50" and no height gives a height of 100.
      if (s >> x >> y >> vw >> vh && vw > 0 && vh > 0) {
        // A single given dimension keeps the viewBox's proportions.
        if (w && !h)
          h = *w * vh / vw;
        else if (h && !w)
          w = *h * vw / vh;
        else
          w = vw, h = vh;
      }
    }
  }
  if (!w || !h) {
    Log::Error("SVG \"", path, "\" gives neither a size nor a viewBox");
    return std::nullopt;
  }
  // The same bound as a PNG's: a declared size of 1e9 would be rasterised as it stands.
  if (!(*w > 0 && *h > 0 && *w <= kLargestSide && *h <= kLargestSide)) {
    Log::Error("SVG \"", path, "\" has an unusable size ", *w, "x", *h, " (at most ", kLargestSide,
               " pixels a side)");
    return std::nullopt;
  }
  // Rounding up keeps room for a partial pixel, while the 0.001 absorbs float noise: 100.2 becomes
  // 101 but 100.0005 stays 100.
  return ImageInfo{Texture::Kind::Svg, static_cast<int>(std::ceil(*w - 0.001f)),
                   static_cast<int>(std::ceil(*h - 0.001f))};
}

}  // namespace

std::optional<ImageInfo> ReadImageInfo(const std::string& path) {
  // Binary mode keeps PNG bytes unchanged on platforms where text mode translates line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Cannot open picture \"", path, "\"");
    return std::nullopt;
  }
  if (EndsWith(path, ".png")) return ReadPng(in, path);
  if (EndsWith(path, ".svg")) return ReadSvg(in, path);
  Log::Error("\"", path, "\" is neither an SVG nor a PNG picture");
  return std::nullopt;
}

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& path, Vec2 pivot, float pixelsPerUnit) {
  auto info = ReadImageInfo(path);
  if (!info) return nullptr;
  auto sprite = CreateSprite(Texture::FromFile(path, info->kind, info->width, info->height), pivot,
                             pixelsPerUnit);
  // A default name, "hero" for "art/hero.png"; the asset loader replaces it with the asset's own
  // name.
  sprite->name = std::filesystem::path(path).stem().string();
  return sprite;
}

namespace {

// Sprites are SVG or PNG files under art/; a "<file>.meta" may set the pivot and the
// pixels per unit.
void AddSpriteKind(AssetDatabase& db) {
  db.RegisterKind<Sprite>("sprite", {"art/"}, {".svg", ".png"});
  db.SetLoader<Sprite>([](const AssetFile& f) -> std::shared_ptr<Sprite> {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    // Metadata is optional and each value is checked before it is read, so an entry of the wrong
    // type or shape keeps its default without affecting the other.
    if (f.meta.is_object()) {
      auto p = f.meta.find("pivot");
      if (p != f.meta.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
          (*p)[1].is_number())
        pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
      auto ppu = f.meta.find("pixelsPerUnit");
      if (ppu != f.meta.end() && ppu->is_number() && ppu->get<float>() > 0)
        pixelsPerUnit = ppu->get<float>();
    }
    auto sprite = LoadSpriteFile(f.path.string(), pivot, pixelsPerUnit);
    if (sprite) sprite->name = f.name;
    return sprite;
  });
}

}  // namespace

TT_REGISTER_ASSET_KIND(sprite, AddSpriteKind);

}  // namespace tt
