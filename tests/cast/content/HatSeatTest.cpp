#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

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

// A square target of 100 px per world unit around a point, the hat alone drawn on a plain
// background: which rows of the column through the point the hat covers.
struct HatPicture {
  static constexpr int kSize = 240;
  std::unique_ptr<SdlRenderer> backend = SdlRenderer::CreateOffscreen(kSize, kSize);
  static constexpr Color kBackground{1, 0, 1, 1};

  /// World y of the lowest pixel drawn in the column through `at`, if any.
  std::optional<float> LowestPixelBelow(World& w, Vec3 at) {
    RenderService& render = w.Get<RenderService>();
    render.SetBackend(backend.get());
    CameraView view;
    view.position = {at.x, at.y, -10};
    view.orthographicSize = kSize / 200.0f;
    view.pixelWidth = view.pixelHeight = kSize;
    view.background = kBackground;
    render.RenderFrame(std::span<const CameraView>(&view, 1));
    render.SetBackend(nullptr);
    PixelImage image;
    if (!backend->ReadPixels(image)) return std::nullopt;
    const int column = kSize / 2;
    for (int y = kSize - 1; y >= 0; --y) {
      Color c = image.At(column, y);
      if (std::abs(c.r - kBackground.r) + std::abs(c.g - kBackground.g) +
              std::abs(c.b - kBackground.b) >
          0.3f)
        return at.y + (kSize / 2.0f - y - 0.5f) / 100.0f;
    }
    return std::nullopt;
  }
};

// Each hat is put on each kind by ChangeCap, in the table's pose. A crown hat's drawing
// right above the middle of the crown reaches a little way into the head, neither riding
// above it nor sinking to the eyes, and its brim's centre stays over the crown's middle
// third; the other head things sit on the head.
TEST(HatSeat, EveryHatSitsOnEveryKindsHead) {
  CastScene town;
  HatPicture picture;
  ASSERT_TRUE(picture.backend) << "the software renderer must work headless";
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
    for (int number = 0; number < 18; ++number) {
      SCOPED_TRACE(std::string(kind) + " wearing hat " + std::to_string(number));
      Node* hat = town.Make("wardrobe/hat" + std::to_string(number), crown + Vec3{0, 0.3f, 0});
      ASSERT_NE(hat, nullptr);
      StepFrames(town.w, 1);
      std::vector<Ref<OrderContrl>> wearers{wearer};
      ASSERT_TRUE(hat->GetComponent<OrderContrl>()->ChangeCap(wearers, number));
      StepFrames(town.w, 24);
      ASSERT_EQ(hat->parent(), head);
      const Vec3 at = hat->position();
      if (IsCrownHat(number)) {
        EXPECT_LE(std::abs(at.x - crown.x), headBox.size().x / 6) << "sits to one side";
        std::optional<float> bottom = picture.LowestPixelBelow(town.w, crown);
        EXPECT_TRUE(bottom.has_value()) << "does not cover the middle of the crown";
        if (bottom) {
          const float depth = (crown.y - *bottom) / unit;
          EXPECT_GE(depth, 0.02f) << "rides above the crown";
          EXPECT_LE(depth, 0.36f) << "sinks over the eyes";
        }
      } else {
        Bounds onHead = headBox;
        onHead.extents += Vec3{0.2f, 0.2f, 0} * unit;  // a clip may sit on the outline
        EXPECT_TRUE(onHead.Contains({at.x, at.y, headBox.center.z})) << "off the head";
      }
      town.w.DestroyImmediate(hat);
    }
    town.w.DestroyImmediate(figure);
  }
}

}  // namespace
}  // namespace tt::test
