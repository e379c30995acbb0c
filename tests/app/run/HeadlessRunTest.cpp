#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/AppRun.h"
#include "tests/support/Pixels.h"

namespace tt {
namespace {

using test::AnyNear;
using test::Near;
using test::NodeAt;
using test::ReadPng;

// The demo on the 1280 x 720 headless screen: 66.7 pixels per world unit, the camera at
// the origin; overlay texts scaled by 2/3 from the 1920 x 1080 reference.
TEST(HeadlessRun, DemoScreenshotShowsDepthOrderAndBothTexts) {
  auto dir = test::ScratchDir("headless_shot");
  auto shot = dir / "demo.png";
  auto r = test::RunToytown("--headless --frames 3 --scene Demo --screenshot " + shot.string() +
                            " --lang en");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  PixelImage img = ReadPng(shot);
  ASSERT_EQ(img.width, 1280);
  ASSERT_EQ(img.height, 720);

  EXPECT_TRUE(Near(img.At(640, 420), 0x8f, 0xd3, 0xf4));  // sky
  EXPECT_TRUE(Near(img.At(100, 560), 0x6c, 0xbf, 0x4b));  // grass below the sky's horizon
  // Green (z 2) over red (z 3) where they overlap; blue (z 1) over green.
  EXPECT_TRUE(Near(img.At(247, 293), 0x2e, 0x9e, 0x44));
  EXPECT_TRUE(Near(img.At(340, 367), 0x2f, 0x5f, 0xd0));
  // The ball, its white stripe.
  EXPECT_TRUE(Near(img.At(840, 500), 0xf2, 0x8c, 0x28));
  EXPECT_TRUE(Near(img.At(840, 526), 0xff, 0xff, 0xff));
  // The Chinese text in red left of centre, the English in blue right of it.
  EXPECT_TRUE(AnyNear(img, 340, 85, 540, 130, 200, 40, 60));
  EXPECT_TRUE(AnyNear(img, 740, 85, 940, 130, 30, 60, 160));
  EXPECT_FALSE(AnyNear(img, 740, 85, 940, 130, 200, 40, 60));
}

// The same demo on a screen of the reference size: the same picture, half as large again.
TEST(HeadlessRun, TheSizeOptionSetsTheScreen) {
  auto dir = test::ScratchDir("headless_size");
  auto shot = dir / "demo.png";
  auto r = test::RunToytown("--headless --size 1920x1080 --frames 3 --scene Demo --screenshot " +
                            shot.string() + " --lang en");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  PixelImage img = ReadPng(shot);
  ASSERT_EQ(img.width, 1920);
  ASSERT_EQ(img.height, 1080);
  EXPECT_TRUE(Near(img.At(960, 630), 0x8f, 0xd3, 0xf4));   // sky
  EXPECT_TRUE(Near(img.At(1260, 750), 0xf2, 0x8c, 0x28));  // the ball
}

TEST(HeadlessRun, ScriptedDragsMoveTheBallAndScrollTheTray) {
  auto dir = test::ScratchDir("headless_drag");
  auto script = dir / "play.txt";
  std::ofstream(script) << "at 2 drag ball shapes/blue 20\n"
                           "# a finger swipes the tray to the left\n"
                           "at 30 down 1 900 60\n"
                           "at 31 move 1 800 60\n"
                           "at 32 move 1 700 60\n"
                           "at 33 move 1 600 60\n"
                           "at 34 up 1 600 60\n"
                           "at 34 screenshot "
                        << (dir / "mid.png").string() << "\n";
  auto dumpFile = dir / "dump.json";
  auto r = test::RunToytown("--headless --scene Demo --script " + script.string() + " --dump " +
                            dumpFile.string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "mid.png"));
  nlohmann::json dump = nlohmann::json::parse(std::ifstream(dumpFile));

  auto ball = NodeAt(dump, "ball");
  ASSERT_FALSE(ball.is_null());
  EXPECT_NEAR(ball["position"][0].get<float>(), -4.4f, 0.05f);
  EXPECT_NEAR(ball["position"][1].get<float>(), -0.2f, 0.05f);
  EXPECT_EQ(ball["sprite"], "demo/ball");

  // 300 screen pixels are 450 reference units; inertia may have carried it further.
  auto grid = NodeAt(dump, "Canvas/Scroll View/Grid");
  ASSERT_FALSE(grid.is_null());
  EXPECT_LT(grid["rect"]["anchoredPosition"][0].get<float>(), -440);
}

TEST(HeadlessRun, AScriptedDragNamesANodePathWithASpaceInQuotes) {
  auto dir = test::ScratchDir("headless_quoted");
  std::ofstream(dir / "play.txt") << "at 2 drag ball \"Main Camera\" 10\n";
  auto r = test::RunToytown("--headless --scene Demo --script " + (dir / "play.txt").string() +
                            " --dump " + (dir / "dump.json").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("no active node"), std::string::npos) << r.output;
  auto ball = NodeAt(nlohmann::json::parse(std::ifstream(dir / "dump.json")), "ball");
  ASSERT_FALSE(ball.is_null());
  EXPECT_NEAR(ball["position"][0].get<float>(), 0, 0.05f) << "under the camera's centre";
  EXPECT_NEAR(ball["position"][1].get<float>(), 0, 0.05f);
}

TEST(HeadlessRun, ContentScenesAndTheValidator) {
  auto r = test::RunToytown("--validate");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  r = test::RunToytown("--headless --frames 2 --scene Title");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  r = test::RunToytown("--headless --frames 2 --scene NoSuchPlace");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("No scene 'NoSuchPlace'"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace tt
