/*
 * Checks how picture files are measured and turned into sprites. Each test writes small files to a
 * temporary folder and passes their paths to ReadImageInfo, which finds kind and size, or to
 * LoadSpriteFile, which builds the sprite. The pictures need no real content, since just the SVG
 * root element or the PNG header matters here. Bad files must give a null sprite and an error that
 * names the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/render/SpriteFile.h"

namespace tt {
namespace {

// Overwrites a file of the same name, which lets table rows reuse one. Binary mode keeps the
// line-end bytes of the PNG signature intact, and the unnamed stream closes at the end of its
// statement, so the file is complete when the path is returned.
std::string WriteTemp(const std::string& name, const std::string& bytes) {
  auto dir = std::filesystem::temp_directory_path() / "tt_sprite_file_test";
  std::filesystem::create_directories(dir);
  auto path = (dir / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Builds the first 29 bytes of a PNG: signature, chunk length 13, "IHDR", the two sizes and five
// bytes of format. There is no checksum or pixel data. Both literals contain zero bytes and so
// need their explicit lengths 16 and 5.
std::string PngHeader(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores numbers with the highest byte first: 300 becomes 00 00 01 2c.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>(v >> shift & 0xff));
  return s + std::string("\x08\x06\0\0\0", 5);
}

TEST(SpriteFile, SizesFromSvgRootElement) {
  struct Row {
    const char* what;
    std::string svg;
    int w, h;
  };
  // Sizes come out as whole pixels: 50.5 rounds to 51, a width of 200 with a 100 by 50 viewBox
  // gives a height of 100, and 1in and 72pt are both 96 px.
  const std::vector<Row> rows = {
      {"plain width and height",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"/>)", 120, 80},
      {"px units, declaration and comment first",
       "<?xml version=\"1.0\"?>\n<!-- a <svg width='1'> in a comment -->\n<svg width=\"64px\" "
       "height='32px'>",
       64, 32},
      {"viewBox only", R"(<svg viewBox="0 0 240 100"><rect width="5" height="5"/></svg>)", 240,
       100},
      {"viewBox with commas, percentages ignored",
       R"(<svg width="100%" height="100%" viewBox="10,10,50.5,20">)", 51, 20},
      {"one dimension keeps the viewBox aspect", R"(<svg width="200" viewBox="0 0 100 50">)", 200,
       100},
      {"physical units", R"(<svg width="1in" height="72pt">)", 96, 96},
      {"stroke-width is not width", R"(<svg stroke-width="3" width="10" height="20">)", 10, 20},
  };
  for (const Row& r : rows) {
    auto info = ReadImageInfo(WriteTemp("s.svg", r.svg));
    ASSERT_TRUE(info) << r.what;
    EXPECT_EQ(info->kind, Texture::Kind::Svg) << r.what;
    EXPECT_EQ(info->width, r.w) << r.what;
    EXPECT_EQ(info->height, r.h) << r.what;
  }
}

TEST(SpriteFile, SizeFromPngHeader) {
  auto info = ReadImageInfo(WriteTemp("p.png", PngHeader(300, 7)));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->kind, Texture::Kind::Png);
  EXPECT_EQ(info->width, 300);
  EXPECT_EQ(info->height, 7);
}

TEST(SpriteFile, BadFilesAreLoggedAndGiveNoSprite) {
  struct Row {
    const char* what;
    std::string name, bytes, logged;
  };
  // Each row fails at a different check or a variant of it. The 30 letters in e.png are there to
  // pass the length check that stops d.png, so that the signature is what fails.
  const std::vector<Row> rows = {
      {"svg without size", "a.svg", "<svg xmlns='x'></svg>", "neither a size nor a viewBox"},
      {"root is not svg", "b.svg", "<html width='3' height='3'>", "no <svg> root"},
      {"svgfoo is not svg", "c.svg", "<svgfoo width='3' height='3'>", "no <svg> root"},
      {"truncated png", "d.png", "\x89PNG", "too short"},
      {"not a png", "e.png", std::string(30, 'x'), "not a PNG"},
      {"zero-size png", "f.png", PngHeader(0, 5), "unusable size"},
      {"unknown kind", "g.bmp", "BM", "neither an SVG nor a PNG"},
  };
  for (const Row& r : rows) {
    // A new capture for each row, so a message from an earlier row cannot satisfy this one.
    LogCapture log;
    EXPECT_EQ(LoadSpriteFile(WriteTemp(r.name, r.bytes)), nullptr) << r.what;
    EXPECT_TRUE(log.Contains(r.logged, LogLevel::Error)) << r.what;
  }
  LogCapture log;
  EXPECT_EQ(LoadSpriteFile("/no/such/file.svg"), nullptr);
  EXPECT_TRUE(log.Contains("Cannot open picture", LogLevel::Error));
}

TEST(SpriteFile, SpriteTakesSizePivotAndPixelsPerUnit) {
  auto sprite =
      LoadSpriteFile(WriteTemp("hat.svg", R"(<svg width="250" height="100">)"), {0.5f, 0}, 50);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "hat");
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 250, 100}));
  // At 50 px per unit, 250 x 100 px make 5 x 2 units. The pivot at the bottom centre then puts x
  // at -2.5..2.5 and y at 0..2.
  EXPECT_EQ(sprite->size(), (Vec2{5, 2}));
  Bounds b = sprite->localBounds();
  EXPECT_EQ(b.min(), (Vec3{-2.5f, 0, 0}));
  EXPECT_EQ(b.max(), (Vec3{2.5f, 2, 0}));
  // A reference-scale sprite: 100 px per unit by default.
  auto plain = LoadSpriteFile(WriteTemp("fruit.svg", R"(<svg width="50" height="50">)"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->size(), (Vec2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace tt
