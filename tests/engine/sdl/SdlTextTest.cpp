/*
 * Renders real text through the SDL rasteriser and checks the size and coverage of the textures,
 * then checks the error for a missing font.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlTextRasterizer.h"

namespace tt {
namespace {

int OpaquePixels(const Texture& t) {
  int n = 0;
  // Pixels take four bytes each with alpha last, so the walk starts at index 3 and counts alphas
  // above 128.
  for (size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 128;
  return n;
}

TEST(SdlText, DrawsChineseAndEnglishWithTheSystemFont) {
  auto text = SdlTextRasterizer::Create();
  ASSERT_TRUE(text) << "fonts-wqy-microhei is in the package list";
  auto zh = text->Render("小镇", 48, 0);
  auto en = text->Render("Town", 48, 0);
  ASSERT_TRUE(zh && en);
  EXPECT_GT(zh->width(), 60);
  EXPECT_GE(zh->height(), 40);
  EXPECT_GT(OpaquePixels(*zh), 100);  // real glyphs, not empty boxes of nothing
  EXPECT_GT(OpaquePixels(*en), 100);
  // Wrapping at a narrow width makes more lines.
  auto wrapped = text->Render("one two three four", 32, 80);
  // A width of 0 turns wrapping off, which gives the single line to compare with.
  auto single = text->Render("one two three four", 32, 0);
  EXPECT_GT(wrapped->height(), single->height());
  EXPECT_FALSE(text->Render("", 32, 0));
}

TEST(SdlText, AMissingFontIsOneClearLine) {
  LogCapture log;
  Log::SetConsole(false);
  EXPECT_FALSE(SdlTextRasterizer::Create("/nonexistent/font.ttf"));
  Log::SetConsole(true);
  // The failure must be logged as one error, not one for each attempt.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(
      log.Contains("No font with Chinese glyphs found (/nonexistent/font.ttf is not a file)"));
}

}  // namespace
}  // namespace tt
