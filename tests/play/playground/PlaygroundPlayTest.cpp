#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/AppRun.h"
#include "tests/support/Pixels.h"

// Scripted play on the real Playground content, through the real toytown binary. Heights
// below are the ground line as authored (flat at -3.0 up to x -4, a slope to -2.0 at x 0,
// the plateau to x 4, a step down to -3.4, the cliff's ledge at -0.66); the camera's top
// edge is at y 5.4. Script coordinates are world points; a held thing sits one unit above
// its finger. Carrying something in the outer fifths of the screen (x beyond +-5.76 at
// the start) scrolls the camera, so exact drops stay inside them.

namespace tt {
namespace {

using nlohmann::json;
using test::NodeAt;

/// The place must play without error lines.
void ExpectNoErrors(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

/// Plays the script in the Playground and returns the world as dumped after its end.
json Play(const std::string& name, const std::string& script, int frames = -1) {
  auto dir = test::ScratchDir("play_" + name);
  std::ofstream(dir / "play.txt") << script;
  std::string args = "--headless --scene Playground --script " + (dir / "play.txt").string() +
                     " --dump " + (dir / "dump.json").string();
  if (frames > 0) args += " --frames " + std::to_string(frames);
  auto r = test::RunToytown(args);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  ExpectNoErrors(r.output);
  std::ifstream in(dir / "dump.json");
  if (!in) {
    ADD_FAILURE() << "no dump for " << name << ": " << r.output;
    return json::object();
  }
  return json::parse(in);
}

float X(const json& n) { return n["position"][0].get<float>(); }
float Y(const json& n) { return n["position"][1].get<float>(); }
float Z(const json& n) { return n["z"].get<float>(); }

float RestingDepth(float groundY) { return 1 - std::fabs(groundY - 5.4f) / 10; }

/// Picks up whatever is at `from` with `finger` and lets it go with its centre at `to`.
std::string Carry(int frame, int finger, float fromX, float fromY, float toX, float toY) {
  auto at = [&](int f, const char* what, float x, float y) {
    return "at " + std::to_string(f) + " " + what + " " + std::to_string(finger) + " world " +
           std::to_string(x) + " " + std::to_string(y) + "\n";
  };
  return at(frame, "down", fromX, fromY) + at(frame + 2, "move", toX, toY - 1) +
         at(frame + 4, "up", toX, toY - 1);
}

TEST(PlaygroundPlay, ThingsDroppedOnTheGroundRestOnTheLineAtTheirDepth) {
  struct Case {
    const char* node;
    float fromX, fromY;  // where it starts
    float dropX;
    float groundY;     // the line under dropX
    float halfHeight;  // half the sprite's height
  };
  const Case cases[] = {
      {"block", -2.3f, -2.265f, -2.0f, -2.5f, 0.31f},  // on the slope
      {"ball", -3.3f, -2.495f, 3.9f, -2.0f, 0.33f},    // the plateau's end, just above the step
      {"cake", 1.5f, -0.2f, 4.05f, -3.4f, 0.35f},      // just below the step
      {"carrot", -0.4f, -1.67f, -5.5f, -3.0f, 0.43f},  // the flat on the left
  };
  std::string script;
  int frame = 2;
  for (const Case& c : cases) {
    script += Carry(frame, 0, c.fromX, c.fromY, c.dropX, 1.0f);
    frame += 10;
  }
  json dump = Play("ground", script, frame + 150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    json n = NodeAt(dump, std::string("Playground/Ground/") + c.node);
    ASSERT_FALSE(n.is_null()) << "not resting on the ground";
    EXPECT_NEAR(X(n), c.dropX, 1e-3);
    EXPECT_NEAR(Y(n), c.groundY + c.halfHeight, 2e-3);
    EXPECT_NEAR(Z(n), RestingDepth(c.groundY), 1e-3);
  }
}

TEST(PlaygroundPlay, FoodOverTheBasketGoesInAndFoodOverTheDeskStaysPut) {
  std::string script = "at 2 drag Playground/carrot Playground/Basket/basket 30\n";
  script += Carry(40, 0, -1.3f, -2.055f, 1.0f, 0.0f);  // the banana, its bottom over the desk
  json dump = Play("basket", script, 120);

  json carrot = NodeAt(dump, "Playground/Basket/basket/carrot");
  ASSERT_FALSE(carrot.is_null()) << "the carrot is not in the basket";
  EXPECT_NEAR(X(carrot), 2.8f, 1e-3);
  // Sunk in: its top on the basket's rim line (0.9 above the basket's foot at -0.55).
  EXPECT_NEAR(Y(carrot) + 0.43f, 0.35f, 2e-3);
  EXPECT_NEAR(Z(carrot), 0.25f, 1e-3);

  json banana = NodeAt(dump, "Playground/desk/banana");
  ASSERT_FALSE(banana.is_null()) << "the banana is not on the desk";
  EXPECT_NEAR(X(banana), 1.0f, 1e-3);
  EXPECT_NEAR(Y(banana), 0.0f, 1e-3);
  EXPECT_NEAR(Z(banana), (0.0f - 0.27f) / 20 - 1, 1e-3);
}

TEST(PlaygroundPlay, ADropInsideTheCliffSlidesToTheNearerLandingPointThenRests) {
  // The ball lets go low in the rock, near its foot; the block high up, near its ledge.
  std::string script = Carry(2, 0, -3.3f, -2.495f, 6.3f, -2.6f);
  script += Carry(12, 0, -2.3f, -2.265f, 8.0f, -1.2f);
  json dump = Play("cliff", script, 150);

  json ball = NodeAt(dump, "Playground/Ground/ball");
  ASSERT_FALSE(ball.is_null());
  EXPECT_NEAR(X(ball), 5.4f, 1e-3);  // the foot's landing point
  EXPECT_NEAR(Y(ball), -3.4f + 0.33f, 2e-3);
  EXPECT_NEAR(Z(ball), RestingDepth(-3.4f), 1e-3);

  json block = NodeAt(dump, "Playground/Ground/block");
  ASSERT_FALSE(block.is_null());
  EXPECT_NEAR(X(block), 6.7f, 1e-3);  // the ledge's landing point
  EXPECT_NEAR(Y(block), -0.66f + 0.31f, 2e-3);
  EXPECT_NEAR(Z(block), RestingDepth(-0.66f), 1e-3);
}

TEST(PlaygroundPlay, TheBinUsesUpLeftoversAndSendsOtherThingsBack) {
  std::string script = "at 2 drag Playground/ball Playground/ash_bin 20\n";
  script += "at 30 drag Playground/banana Playground/ash_bin 20\n";
  script += Carry(60, 0, 8.6f, -0.25f, 4.75f, -2.4f);  // the seed, quickly out of the edge
  json dump = Play("bin", script, 140);

  json ball = NodeAt(dump, "Playground/ash_bin/ball");
  ASSERT_FALSE(ball.is_null()) << "the ball did not go through the bin";
  EXPECT_NEAR(X(ball), -3.3f, 1e-3);  // where it was made
  EXPECT_NEAR(Y(ball), -2.495f, 1e-3);
  EXPECT_NEAR(Z(ball), 0.1775f, 1e-3);
  for (const char* used : {"banana", "seed"}) {
    SCOPED_TRACE(used);
    EXPECT_TRUE(NodeAt(dump, std::string("Playground/ash_bin/") + used).is_null());
    EXPECT_TRUE(NodeAt(dump, std::string("Playground/Ground/") + used).is_null());
    EXPECT_TRUE(NodeAt(dump, std::string("Playground/") + used).is_null());
  }
}

TEST(PlaygroundPlay, EachHeldThingAnswersOnlyToItsOwnFinger) {
  const std::string script =
      "at 2 down 0 world -2.3 -2.265\n"  // finger 0 takes the block
      "at 4 move 0 world -2.0 -1.0\n"
      "at 6 down 1 world -3.3 -2.495\n"  // finger 1 takes the ball
      "at 8 move 1 world -3.0 -1.0\n"
      "at 10 down 2 world -3.0 0.0\n"   // finger 2 lands on the held ball...
      "at 12 move 2 world 1.0 2.0\n"    // ...and drags away: the ball must not follow
      "at 14 up 0 world -2.0 -1.0\n"    // the first finger lifts: only the block goes
      "at 16 move 1 world -5.5 -1.0\n"  // the ball still follows finger 1
      "at 18 up 1 world -5.5 -1.0\n"
      "at 20 up 2 world 1.0 2.0\n";
  json dump = Play("fingers", script, 130);

  json block = NodeAt(dump, "Playground/Ground/block");
  ASSERT_FALSE(block.is_null());
  EXPECT_NEAR(X(block), -2.0f, 1e-3);
  EXPECT_NEAR(Y(block), -2.5f + 0.31f, 2e-3);

  json ball = NodeAt(dump, "Playground/Ground/ball");
  ASSERT_FALSE(ball.is_null());
  EXPECT_NEAR(X(ball), -5.5f, 1e-3);
  EXPECT_NEAR(Y(ball), -3.0f + 0.33f, 2e-3);
}

TEST(PlaygroundPlay, ATapOrADropJustAboveTheDeskKeepsTheThingOnIt) {
  // A tap lifts a thing a unit above its finger and lets it go there; the egg must not
  // fall through the desk and break.
  std::string script = "at 2 down 0 world 0.8 -0.22\nat 4 up 0 world 0.8 -0.22\n";
  script += "at 12 down 0 world 1.5 -0.2\nat 14 up 0 world 1.5 -0.2\n";
  script += Carry(24, 0, -1.3f, -2.055f, 1.1f, 0.9f);  // the banana, its bottom 1.2 above the top
  json dump = Play("desk_tap", script, 120);
  for (const char* thing : {"Egg", "cake", "banana"}) {
    SCOPED_TRACE(thing);
    json n = NodeAt(dump, std::string("Playground/desk/") + thing);
    ASSERT_FALSE(n.is_null()) << "not on the desk";
    EXPECT_GT(Y(n), -0.55f) << "under the desk's top";
  }
  EXPECT_EQ(NodeAt(dump, "Playground/desk/Egg")["sprite"], "playground/egg");
}

TEST(PlaygroundPlay, AnEggDroppedOnTheGroundBreaks) {
  json dump = Play("egg", Carry(2, 0, 0.8f, -0.22f, -2.0f, 1.0f), 120);
  json egg = NodeAt(dump, "Playground/Ground/Egg");
  ASSERT_FALSE(egg.is_null());
  EXPECT_EQ(egg["sprite"], "playground/egg_broken");
  EXPECT_NEAR(X(egg), -2.0f, 1e-3);
  EXPECT_NEAR(Z(egg), RestingDepth(-2.5f), 1e-3);
}

TEST(PlaygroundPlay, TheSeatTakesOneThingAndTheTeddyMakesRoom) {
  json dump = Play("seat", Carry(2, 0, -2.3f, -2.265f, -4.7f, -0.4f), 100);
  json block = NodeAt(dump, "Playground/chair/seat/block");
  ASSERT_FALSE(block.is_null()) << "the block is not on the seat";
  EXPECT_NEAR(X(block), -4.7f, 1e-3);
  EXPECT_NEAR(Y(block), -2.18f + 0.31f, 2e-3);  // its bottom on the seat
  json teddy = NodeAt(dump, "Playground/Ground/teddy");
  ASSERT_FALSE(teddy.is_null()) << "the teddy was not put down";
  EXPECT_NEAR(Y(teddy), -3.0f + 0.48f, 2e-3);
}

TEST(PlaygroundPlay, DispensersRefillWhenTheirCopyIsTakenOrUsedUp) {
  // The apples' shelf counts as empty once its apple is carried off; the bread's only
  // once its bread is gone.
  std::string script = Carry(2, 0, 7.3f, 1.26f, -6.5f, 1.0f);
  script += Carry(12, 0, 7.3f, 0.52f, -7.5f, 1.0f);
  script += "at 120 drag Playground/Ground/breads Playground/ash_bin 20\n";
  json before = Play("dispense_carried", script, 110);
  EXPECT_FALSE(NodeAt(before, "Playground/Ground/apples").is_null());
  EXPECT_FALSE(NodeAt(before, "Playground/Apples/apples").is_null()) << "no new apple";
  EXPECT_FALSE(NodeAt(before, "Playground/Ground/breads").is_null());
  EXPECT_TRUE(NodeAt(before, "Playground/Breads/breads").is_null()) << "bread came back early";

  json after = Play("dispense_used", script, 260);
  EXPECT_TRUE(NodeAt(after, "Playground/Ground/breads").is_null());
  json bread = NodeAt(after, "Playground/Breads/breads");
  ASSERT_FALSE(bread.is_null()) << "no new bread after the bin used it up";
  EXPECT_NEAR(X(bread), 7.3f, 1e-3);
  EXPECT_NEAR(Y(bread), 0.52f, 1e-3);
}

// Below the line there is no ground, so a thing let go there stays where it is (on the
// slope's left half the line is at about -2.6); what is drawn there is the meadow in front,
// so it lies in the grass, drawn over it, and never in the earth.
TEST(PlaygroundPlay, AThingLetGoBelowTheLineLiesInTheMeadowInFront) {
  auto dir = test::ScratchDir("play_meadow");
  auto shot = dir / "meadow.png";
  json dump = Play(
      "meadow",
      Carry(2, 0, -3.3f, -2.495f, -2.5f, -4.4f) + "at 80 screenshot " + shot.string() + "\n", 90);
  json ball = NodeAt(dump, "Playground/Ground/ball");
  ASSERT_FALSE(ball.is_null());
  EXPECT_NEAR(X(ball), -2.5f, 1e-3);
  EXPECT_NEAR(Y(ball), -4.4f, 1e-3);
  PixelImage img = test::ReadPng(shot);
  // x -2.5 is pixel 473, y -4.4 pixel 653: the ball's blue and yellow show there.
  EXPECT_TRUE(test::AnyNear(img, 453, 633, 493, 673, 0x3f, 0x8f, 0xe0));
  EXPECT_TRUE(test::AnyNear(img, 453, 633, 493, 673, 0xf7, 0xd2, 0x3e));
  // Around it the meadow, no earth anywhere under the line on the left.
  EXPECT_FALSE(test::AnyNear(img, 0, 600, 430, 719, 0xc9, 0x8f, 0x55));
}

// The 1280 x 720 headless screen: 66.7 pixels per unit, the camera at the origin.
TEST(PlaygroundPlay, TheHeadlessScreenshotShowsThePlace) {
  auto dir = test::ScratchDir("play_shot");
  auto shot = dir / "place.png";
  auto r =
      test::RunToytown("--headless --scene Playground --frames 3 --screenshot " + shot.string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  PixelImage img = test::ReadPng(shot);
  ASSERT_EQ(img.width, 1280);
  ASSERT_EQ(img.height, 720);
  EXPECT_TRUE(test::Near(img.At(640, 300), 0xdf, 0xf3, 0xfb));   // sky
  EXPECT_TRUE(test::Near(img.At(200, 640), 0x86, 0xbd, 0x5c));   // the meadow in front
  EXPECT_TRUE(test::Near(img.At(1180, 520), 0xb9, 0xa4, 0x8f));  // the cliff's rock
  EXPECT_TRUE(test::Near(img.At(950, 535), 0x4f, 0xa8, 0x6a));   // the bin
  // The dispenser has put its first apple on the top board.
  EXPECT_TRUE(test::AnyNear(img, 1110, 260, 1145, 295, 0xe8, 0x47, 0x3c));
}

}  // namespace
}  // namespace tt
