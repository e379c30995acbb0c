#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "characters/Dressing.h"
#include "core/LinearEquation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/cast/CastScene.h"

namespace tt::test {
namespace {

constexpr std::array<const char*, 13> kKinds = {"houzi", "gou", "cjl",  "dx",    "huli", "ls", "lu",
                                                "hm",    "mao", "niao", "shizi", "tuzi", "zhu"};
// Every hat but the glasses (7), the bow (11) and the clips (12 to 14) is worn on the crown.
bool IsCrownHat(int number) { return number != 7 && (number < 11 || number > 14); }
// How far a kind's crown leans, in degrees about the view axis: the fox is drawn with its
// head cocked to the right.
float CrownTilt(const std::string& kind) { return kind == "huli" ? -24.7f : 0; }

// A square target of 100 px per world unit around a point, drawing whatever is enabled on
// a plain background.
struct Picture {
  static constexpr int kSize = 240;
  static constexpr Color kBackground{1, 0, 1, 1};
  std::unique_ptr<SdlRenderer> backend = SdlRenderer::CreateOffscreen(kSize, kSize);
  PixelImage image;
  Vec3 centre;

  bool Take(World& w, Vec3 at) {
    RenderService& render = w.Get<RenderService>();
    render.SetBackend(backend.get());
    CameraView view;
    view.position = {at.x, at.y, -10};
    view.orthographicSize = kSize / 200.0f;
    view.pixelWidth = view.pixelHeight = kSize;
    view.background = kBackground;
    render.RenderFrame(std::span<const CameraView>(&view, 1));
    render.SetBackend(nullptr);
    centre = at;
    return backend->ReadPixels(image);
  }
  Color At(Vec3 p) const {
    const int x = static_cast<int>(std::floor((p.x - centre.x) * 100 + kSize / 2.0f));
    const int y = static_cast<int>(std::floor(kSize / 2.0f - (p.y - centre.y) * 100));
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return kBackground;
    return image.At(x, y);
  }
  Vec3 PointOf(int x, int y) const {
    return {centre.x + (x + 0.5f - kSize / 2.0f) / 100, centre.y + (kSize / 2.0f - y - 0.5f) / 100,
            0};
  }
  static bool Near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= tolerance;
  }
  bool Covered(Vec3 p) const { return !Near(At(p), kBackground, 0.3f); }

  /// World y of the lowest pixel drawn in the column through `at`, if any.
  std::optional<float> LowestPixel(Vec3 at) const {
    for (float y = centre.y - kSize / 200.0f; y < centre.y + kSize / 200.0f; y += 0.01f)
      if (Covered({at.x, y, 0})) return y;
    return std::nullopt;
  }

  /// World y of the lowest pixel drawn anywhere in the picture, if any.
  std::optional<float> LowestInk() const {
    for (int y = kSize - 1; y >= 0; --y)
      for (int x = 0; x < kSize; ++x)
        if (!Near(image.At(x, y), kBackground, 0.3f)) return PointOf(x, y).y;
    return std::nullopt;
  }

  /// Middles of the two eyes: the highest solid ink marks of a head drawn alone, split left
  /// and right of their own middle, both in the frame of a head that leans by `tilt`
  /// degrees (a cocked head's eyes are level to it, and a face turned aside has both eyes on
  /// one side of the crown). Solid, so that a dark outline (the giraffe's horns) is not
  /// taken for an eye.
  std::optional<std::array<Vec3, 2>> Eyes(float unit, float tilt) const {
    const Color ink{0x3a / 255.0f, 0x24 / 255.0f, 0x18 / 255.0f, 1};
    auto solid = [&](int x, int y) {
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int u = std::clamp(x + dx, 0, kSize - 1), v = std::clamp(y + dy, 0, kSize - 1);
          if (!Near(image.At(u, v), ink, 0.12f)) return false;
        }
      return true;
    };
    const float c = std::cos(-tilt * 3.14159265f / 180), s = std::sin(-tilt * 3.14159265f / 180);
    auto level = [&](Vec3 p) {  // the point in the head's own frame
      const Vec3 d = p - centre;
      return Vec3{d.x * c - d.y * s, d.x * s + d.y * c, 0};
    };
    std::vector<Vec3> marks;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (solid(x, y)) marks.push_back(PointOf(x, y));
    if (marks.empty()) return std::nullopt;
    float top = -kSize, left = kSize, right = -kSize;
    for (const Vec3& m : marks) top = std::max(top, level(m).y);
    auto high = [&](const Vec3& m) { return level(m).y > top - 0.18f * unit; };
    for (const Vec3& m : marks)
      if (high(m)) left = std::min(left, level(m).x), right = std::max(right, level(m).x);
    std::array<Vec3, 2> sum{};
    std::array<int, 2> count{};
    for (const Vec3& m : marks)
      if (high(m)) {
        const int side = level(m).x < (left + right) / 2 ? 0 : 1;
        sum[side] = sum[side] + m;
        ++count[side];
      }
    if (count[0] == 0 || count[1] == 0) return std::nullopt;
    return std::array<Vec3, 2>{sum[0] * (1.0f / count[0]), sum[1] * (1.0f / count[1])};
  }

  /// Whether `p` lies inside a ring drawn around it: drawing met within `reach` on all four
  /// sides, none on the point itself.
  bool Ringed(Vec3 p, float reach) const {
    if (Covered(p)) return false;
    const std::array<Vec3, 4> ways = {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}};
    for (const Vec3& way : ways) {
      bool met = false;
      for (float d = 0.01f; d <= reach && !met; d += 0.01f) met = Covered(p + way * d);
      if (!met) return false;
    }
    return true;
  }
};

// Each hat is put on each kind by ChangeCap, in the table's pose. A crown hat leans as the
// crown does and its drawing right above the middle of the crown reaches a little way into the
// head, neither riding above it nor sinking to the eyes, and its brim's centre stays over the
// crown's middle third. The glasses ring both eyes, and a clip or bow sits on the head's
// drawing.
TEST(HatSeat, EveryHatSitsOnEveryKindsHead) {
  CastScene town;
  Picture picture, headAlone;
  ASSERT_TRUE(picture.backend && headAlone.backend) << "the software renderer must work headless";
  for (const char* kind : kKinds) {
    Node* figure = town.Make(std::string("characters/") + kind, {0, 0, 0});
    ASSERT_NE(figure, nullptr) << kind;
    figure->SetName(kind);  // the table knows a character by its kind's name
    auto* wearer = figure->GetComponent<OrderContrl>();
    Node* head = figure->Find("tou");
    StepFrames(town.w, 1);
    for (auto* r : figure->GetComponentsInChildren<SpriteRenderer>()) r->SetEnabled(false);
    const Vec3 crown = wearer->GetHead();
    const float unit = head->lossyScale().y;
    const Bounds headBox = head->GetComponent<Collider2D>()->bounds();
    head->GetComponent<SpriteRenderer>()->SetEnabled(true);
    ASSERT_TRUE(headAlone.Take(town.w, crown));
    head->GetComponent<SpriteRenderer>()->SetEnabled(false);
    const auto eyes = headAlone.Eyes(unit, CrownTilt(kind));
    ASSERT_TRUE(eyes) << kind << "'s eyes are not found";
    for (int number = 0; number < 18; ++number) {
      SCOPED_TRACE(std::string(kind) + " wearing hat " + std::to_string(number));
      Node* hat = town.Make("wardrobe/hat" + std::to_string(number), crown + Vec3{0, 0.3f, 0});
      ASSERT_NE(hat, nullptr);
      StepFrames(town.w, 1);
      std::vector<Ref<OrderContrl>> wearers{wearer};
      ASSERT_TRUE(ChangeCap(*hat->GetComponent<OrderContrl>(), wearers, number));
      StepFrames(town.w, 24);
      ASSERT_EQ(hat->parent(), head);
      const Vec3 at = hat->position();
      ASSERT_TRUE(picture.Take(town.w, crown));
      if (IsCrownHat(number)) {
        const float tilt = std::remainder(hat->localEulerAngles().z - CrownTilt(kind), 360.0f);
        EXPECT_LE(std::abs(tilt), 5) << "leans off the crown";
        EXPECT_LE(std::abs(at.x - crown.x), headBox.size().x / 6) << "sits to one side";
        std::optional<float> bottom = picture.LowestPixel(crown);
        EXPECT_TRUE(bottom.has_value()) << "does not cover the middle of the crown";
        if (bottom) {
          const float depth = (crown.y - *bottom) / unit;
          EXPECT_GE(depth, 0.02f) << "rides above the crown";
          EXPECT_LE(depth, 0.36f) << "sinks over the eyes";
        }
      } else if (number == 7) {
        for (const Vec3& eye : *eyes)
          EXPECT_TRUE(picture.Ringed(eye, 0.45f * unit)) << "misses an eye";
      } else {
        EXPECT_TRUE(headAlone.Covered(at)) << "off the head";
      }
      town.w.DestroyImmediate(hat);
    }
    town.w.DestroyImmediate(figure);
  }
}

// Every hat a child lets go above the ground comes to rest with its drawing standing on the
// ground line: neither sunk into the earth nor hanging above it, whatever height the hat
// is worn at.
TEST(HatSeat, EveryHatLetGoAboveTheGroundRestsOnIt) {
  constexpr float kGround = -4;
  CastScene town;
  Node* home = town.w.CreateNode("Home");
  Node* ground = town.w.CreateNode("Ground", home);
  for (float x : {-9.0f, 9.0f}) town.w.CreateNode("point", ground)->SetPosition({x, kGround, 0});
  ground->AddComponent<LinearEquation>();
  Picture picture;
  ASSERT_TRUE(picture.backend) << "the software renderer must work headless";
  for (int number = 0; number < 18; ++number) {
    SCOPED_TRACE("hat " + std::to_string(number));
    Node* hat = town.Make("wardrobe/hat" + std::to_string(number), {-3, -1, 0}, home);
    ASSERT_NE(hat, nullptr);
    StepFrames(town.w, 1);
    // Taken by its drawing (the glasses' pivot lies below theirs) and let go above the line.
    Input& input = town.w.Get<Input>();
    input.PressMouse(town.ScreenPoint(hat->GetComponent<BoxCollider>()->bounds().center));
    StepFrames(town.w, 1);
    input.MoveMouse(town.ScreenPoint({2, kGround + 0.5f, 0}));
    StepFrames(town.w, 2);
    input.ReleaseMouse(town.ScreenPoint({2, kGround + 0.5f, 0}));
    StepFrames(town.w, 60);
    ASSERT_TRUE(picture.Take(town.w, {hat->position().x, kGround + 1, 0}));
    std::optional<float> bottom = picture.LowestInk();
    ASSERT_TRUE(bottom.has_value()) << "is not drawn near the ground";
    EXPECT_NEAR(*bottom, kGround, 0.03f) << "rests off the ground line";
    town.w.DestroyImmediate(hat);
  }
}

// The hats the play-ground starts with stand on its ground line, by their drawing (which
// their box now is), as a hat let go there would.
TEST(HatSeat, ThePlaygroundsHatsStartOnTheGround) {
  CastScene town("Playground");
  StepFrames(town.w, 5);
  int hats = 0;
  town.w.WalkAll([&](Node* n) {
    auto* order = n->GetComponent<OrderContrl>();
    auto* box = n->GetComponent<BoxCollider>();
    if (!order || !box || order->cap_ID < 0 || !n->activeInHierarchy()) return true;
    ++hats;
    LinearEquation* line = order->groundLine();
    EXPECT_NE(line, nullptr) << n->name();
    if (!line) return true;
    const float bottom = box->bounds().min().y;
    EXPECT_NEAR(bottom, line->FutureYAboutGround({n->position().x, bottom + 1, 0}), 0.03f)
        << n->name() << " does not stand on the ground line";
    return true;
  });
  EXPECT_GT(hats, 0);
}

}  // namespace
}  // namespace tt::test
